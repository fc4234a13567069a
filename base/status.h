// What a writer or a reader that can fail tells its caller: ok, or what
// failed (a file name, a record) and why. It cannot be dropped unseen: a
// caller either looks at it or says by name why it need not
// (`ignoreFailure(status, "the reason")`), so the decision stands at the call.
#pragma once

#include <string>
#include <utility>

namespace qiv {

// Why a file failed, as the statuses of the file helpers say it.
inline constexpr const char* kNotRead = "could not be read";
inline constexpr const char* kNotWritten = "could not be written";
inline constexpr const char* kNotCreated = "could not be created";

class [[nodiscard]] Status {
 public:
  Status() = default;  // ok

  static Status ok() { return Status(); }
  // `what` names the thing that could not be read or written (usually the
  // file), `why` says what went wrong.
  static Status failed(std::string what, std::string why = {}) {
    Status status;
    status.failed_ = true;
    status.what_ = std::move(what);
    status.why_ = std::move(why);
    return status;
  }
  // A status from a yes/no result of a lower layer.
  static Status from(bool succeeded, std::string what, std::string why = {}) {
    return succeeded ? ok() : failed(std::move(what), std::move(why));
  }

  bool isOk() const { return !failed_; }
  explicit operator bool() const { return !failed_; }
  const std::string& what() const { return what_; }
  const std::string& why() const { return why_; }
  // "what why", as a message tells it.
  std::string text() const { return why_.empty() ? what_ : what_ + " " + why_; }
  // The same failure told of another thing (a file by its name rather than
  // by its path); ok stays ok.
  Status about(std::string what) const { return failed_ ? failed(std::move(what), why_) : ok(); }

  // The first failure of two steps (this one's when both failed).
  Status& andThen(const Status& next) {
    if (!failed_ && !next.isOk()) *this = next;
    return *this;
  }

 private:
  bool failed_ = false;
  std::string what_;
  std::string why_;
};

// A failure that the behaviour keeps silent on purpose; `reason` says why,
// for the reader of the call.
inline void ignoreFailure(const Status& status, const char* reason) {
  (void)status;
  (void)reason;
}

}  // namespace qiv
