// What a writer or a reader that can fail tells its caller: ok, or what
// failed (a file name, a record) and why. Either may leave files to be
// settled later (a commit whose record stands, base/file_commit.h): ok and
// `settlesLater` is a change that is made and completed when the folder can
// be written; failed and `settlesLater` a change that counts as not made
// while the files are put in order later. It cannot be dropped unseen: a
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
// Why an entry that bears a name of the program's (the intent, a staged or a
// temporary file) is left alone: it is a directory, a link or anything else
// but a file, which the program never made; the person is told to move it.
inline constexpr const char* kNotMadeByProgram = "was not made by this program: move it out of the folder";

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
  // Committed, but `what` could not be carried out yet (`why`): the change
  // counts as made, and its record completes it later.
  static Status pending(std::string what, std::string why = {}) {
    Status status = failed(std::move(what), std::move(why));
    status.failed_ = false;
    status.settlesLater_ = true;
    return status;
  }
  // The same failure, with the files of its directory left to be put in order later.
  Status settlingLater() const {
    Status status = *this;
    status.settlesLater_ = true;
    return status;
  }
  // A status from a yes/no result of a lower layer.
  static Status from(bool succeeded, std::string what, std::string why = {}) {
    return succeeded ? ok() : failed(std::move(what), std::move(why));
  }

  bool isOk() const { return !failed_; }
  explicit operator bool() const { return !failed_; }
  // Whether a record stands that settles the files later (see above).
  bool settlesLater() const { return settlesLater_; }
  // Ok, and nothing left to settle.
  bool isSettled() const { return !failed_ && !settlesLater_; }
  const std::string& what() const { return what_; }
  const std::string& why() const { return why_; }
  // "what why", as a message tells it.
  std::string text() const { return why_.empty() ? what_ : what_ + " " + why_; }
  // The same failure told of another thing (a file by its name rather than
  // by its path); ok stays ok, and what is left to settle stays so.
  Status about(std::string what) const {
    if (!failed_ && !settlesLater_) return ok();
    Status status = *this;
    status.what_ = std::move(what);
    return status;
  }

  // The first failure of two steps (this one's when both failed); of two
  // that did not fail, the one that left something to settle. What is left
  // to settle stays told.
  Status& andThen(const Status& next) {
    if (failed_ || (next.isOk() && (settlesLater_ || !next.settlesLater_))) return *this;
    const bool later = settlesLater_;
    *this = next;
    settlesLater_ = settlesLater_ || later;
    return *this;
  }

 private:
  bool failed_ = false;
  bool settlesLater_ = false;
  std::string what_;
  std::string why_;
};

// How a message tells what is left to settle. A change that is made says
// "<the change> is " + kCompletedLaterText (completedLaterMessage); a failure
// goes on with putInOrderNote.
inline constexpr const char* kCompletedLaterText = "saved; it will be completed when the folder can be written";
inline constexpr const char* kPutInOrderLaterText = "The files are put in order when the folder can be written";

// "<done> saved; it will be completed when the folder can be written", then
// what could not be carried out yet.
inline std::string completedLaterMessage(const std::string& done, const Status& pending) {
  return done + " " + kCompletedLaterText + "\n" + pending.text();
}
// The line a failure's message ends with when its files are put in order
// later; none otherwise.
inline std::string putInOrderNote(const Status& failure) {
  return failure.settlesLater() ? std::string("\n") + kPutInOrderLaterText : std::string();
}

// A failure that the behaviour keeps silent on purpose; `reason` says why,
// for the reader of the call.
inline void ignoreFailure(const Status& status, const char* reason) {
  (void)status;
  (void)reason;
}
// The same for a yes or no of the file seam (base/file_system.h), such as
// the removal of a temporary file that the next run removes anyway.
inline void ignoreFailure(bool succeeded, const char* reason) {
  (void)succeeded;
  (void)reason;
}

}  // namespace qiv
