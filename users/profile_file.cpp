/*
 * Carries the profile values between the user's file and an array of fixed size, in which a
 * value's position is its only label.
 */
#include "users/profile_file.h"

#include <vector>

#include "base/file_system.h"
#include "base/session_data.h"
#include "base/text_file.h"

namespace qiv {

Status readProfileFile(const SessionData& session, ProfileLines& lines) {
  std::vector<std::string> read;
  const Status status = tryReadLines(userFilePath(session, kProfileFile), kProfileLines, kProfileLineChars, read);
  // Cleared first, so that values the file lacks stay empty: three lines read fill entries 0 to 2.
  lines = ProfileLines();
  for (std::size_t i = 0; i < read.size() && i < lines.size(); ++i) lines[i] = read[i];
  return namingFile(status);
}

Status writeProfileFile(const SessionData& session, const ProfileLines& values) {
  std::vector<std::string> lines;
  for (const std::string& value : values) lines.push_back(value.empty() ? "0" : value);
  return namingFile(writeFileAtomic(userFilePath(session, kProfileFile), joinLines(lines)));
}

}  // namespace qiv
