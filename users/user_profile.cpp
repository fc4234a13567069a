/*
 * Turns the lines of the profile file into a UserProfile, cutting each value to the length a field
 * may have.
 */
#include "users/user_profile.h"

#include "base/number_text.h"
#include "users/profile_file.h"

namespace qiv {

Status loadProfile(const SessionData& session, UserProfile& profile) {
  ProfileLines lines;
  const Status read = readProfileFile(session, lines);
  auto field = [](const std::string& line) { return line.substr(0, kProfileFieldMax); };
  profile = UserProfile();
  // A number of 0 means not set, so the "0" written for an empty age or height comes back empty;
  // the other fields keep it.
  if (qiv::atoi(lines[0]) != 0) profile.age = field(lines[0]);
  if (qiv::atoi(lines[1]) != 0) profile.height = field(lines[1]);
  profile.sex = field(lines[2]);
  profile.lifeStyle = field(lines[3]);
  profile.condition = field(lines[4]);
  return read;
}

}  // namespace qiv
