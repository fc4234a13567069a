#include "users/profile_file.h"

#include <vector>

#include "base/text_file.h"
#include "ui/session_state.h"

namespace qiv {

ProfileLines readProfileFile(const SessionState& session) {
  const std::vector<std::string> read = readLines(UserFilePath(session, kProfileFile), kProfileLines, kProfileLineChars);
  ProfileLines lines;
  for (std::size_t i = 0; i < read.size() && i < lines.size(); ++i) lines[i] = read[i];
  return lines;
}

bool writeProfileFile(const SessionState& session, const ProfileLines& values) {
  std::vector<std::string> lines;
  for (const std::string& value : values) lines.push_back(value.empty() ? "0" : value);
  return writeFileAtomic(UserFilePath(session, kProfileFile), joinLines(lines));
}

}  // namespace qiv
