// The real qiv.exe killed at random moments while a user composes and saves:
// after every kill each file of the working directory must hold what it held
// before the operation that was cut short or what it holds after it, never
// anything in between, and never be lost. And once the program is started
// again on those files and the user logs in, the user's files as a set are
// all as before the operation or all as after it: an operation that changes
// several of them is one commit, which the start finishes or takes back.
//
// A run first goes once through the whole sequence of operations unkilled and
// keeps the files after each one; then it starts the program again and again
// from the same files and kills it (TerminateProcess, from another thread)
// at a random moment of the sequence. The seed is printed;
// QIV_CRASH_SEED=N replays a run, QIV_CRASH_KILLS=N sets how many kills each
// suite makes (40) and QIV_CRASH_SECONDS=N the time they may take at most (150).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;

// The working directory: path under it and bytes.
using Files = std::map<std::wstring, std::string>;

constexpr DWORD kStepTimeoutMs = 10000;

// The window's text, or nothing once its program is gone.
std::wstring textOf(HWND window) {
  wchar_t text[512] = {};
  DWORD_PTR result;
  SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, kStepTimeoutMs, &result);
  return text;
}

// Whether the window or one of its children shows the text.
bool shows(HWND window, const std::wstring& text) {
  struct Search {
    const std::wstring& text;
    bool found;
  } search{text, textOf(window) == text};
  EnumChildWindows(
      window,
      [](HWND child, LPARAM param) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(param);
        s.found = s.found || textOf(child) == s.text;
        return !s.found;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Drives the program while another thread may end it at any moment: every
// step says whether the program still did what was asked, and none waits
// long for a program that is gone.
class Steps {
 public:
  explicit Steps(const Qiv& qiv)
      : qiv_(qiv), window_(qiv.window()), process_(OpenProcess(SYNCHRONIZE, FALSE, qiv.processId())) {}
  ~Steps() {
    if (process_) CloseHandle(process_);
  }
  Steps(const Steps&) = delete;
  Steps& operator=(const Steps&) = delete;

  HWND window() const { return window_; }
  bool alive() const { return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

  // A menu command, handled.
  bool command(int id) { return post(window_, WM_COMMAND, id, 0); }
  // The dialog (class #32770) titled or showing `text`, once it is there.
  HWND dialog(const std::wstring& text) {
    const double end = e2e::nowMs() + kStepTimeoutMs;
    while (alive() && e2e::nowMs() < end) {
      for (HWND candidate : qiv_.dialogs())
        if (shows(candidate, text)) return candidate;
      Sleep(2);
    }
    return nullptr;
  }
  bool setText(HWND parent, int id, const std::wstring& text) {
    HWND child = e2e::control(parent, id);
    DWORD_PTR result;
    return child && SendMessageTimeoutW(child, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_NORMAL,
                                        kStepTimeoutMs, &result);
  }
  bool setText(int id, const std::wstring& text) { return setText(window_, id, text); }
  bool click(HWND parent, int id) {
    HWND button = e2e::control(parent, id);
    return button && post(button, BM_CLICK, 0, 0);
  }
  bool click(int id) { return click(window_, id); }
  bool selectFirst(HWND parent, int id) {
    HWND list = e2e::control(parent, id);
    DWORD_PTR result;
    return list && SendMessageTimeoutW(list, LB_SETCURSEL, 0, 0, SMTO_NORMAL, kStepTimeoutMs, &result) &&
           post(parent, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
  }
  // Selects the item of the list or combo box with this text, as a click would.
  bool choose(HWND parent, int id, const std::wstring& item, bool combo) {
    HWND box = e2e::control(parent, id);
    DWORD_PTR index = 0, result;
    return box &&
           SendMessageTimeoutW(box, combo ? CB_FINDSTRINGEXACT : LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(item.c_str()), SMTO_NORMAL, kStepTimeoutMs, &index) &&
           static_cast<int>(index) >= 0 &&
           SendMessageTimeoutW(box, combo ? CB_SETCURSEL : LB_SETCURSEL, index, 0, SMTO_NORMAL, kStepTimeoutMs,
                               &result) &&
           post(parent, WM_COMMAND, MAKEWPARAM(id, combo ? CBN_SELCHANGE : LBN_SELCHANGE),
                reinterpret_cast<LPARAM>(box));
  }
  // Presses the button of the dialog showing `text` and waits until it is gone.
  bool answer(const std::wstring& text, int id) {
    HWND box = dialog(text);
    return box && click(box, id) && gone(box);
  }
  bool gone(HWND dialog) {
    const double end = e2e::nowMs() + kStepTimeoutMs;
    while (IsWindow(dialog)) {
      if (!alive() || e2e::nowMs() > end) return false;
      Sleep(1);
    }
    return idle();
  }
  // Waits until the program has handled what it was sent and painted what
  // that changed: twice in a row quiet, as a nested loop may answer first.
  bool idle() {
    const double end = e2e::nowMs() + kStepTimeoutMs;
    for (int quiet = 0; quiet < 2;) {
      DWORD_PTR result;
      if (!alive() || e2e::nowMs() > end ||
          !SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, kStepTimeoutMs, &result))
        return false;
      quiet = GetUpdateRect(window_, nullptr, FALSE) ? 0 : quiet + 1;
    }
    return true;
  }

 private:
  // Posts the message, then waits until the program has handled it (or runs
  // the modal loop it started).
  bool post(HWND to, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendNotifyMessageW(to, message, wParam, lParam) && idle();
  }

  const Qiv& qiv_;
  HWND window_;
  HANDLE process_;
};

// The dialog titled `title`, opened by `open`: `fill` types into it, then OK.
bool inDialog(Steps& s, const std::function<bool()>& open, const wchar_t* title,
              const std::function<bool(HWND)>& fill) {
  if (!open()) return false;
  HWND dialog = s.dialog(title);
  return dialog && fill(dialog) && s.click(dialog, IDOK) && s.gone(dialog);
}

struct Operation {
  const char* name;
  std::function<bool(Steps&)> run;
  // Whether the user's files it changes are changed as one: a kill leaves
  // them all as before or, once the next start has settled it, all as after.
  bool oneCommit = true;
};

const std::vector<Operation> kOperations = {
    {"log in",
     [](Steps& s) {
       return inDialog(s, [&] { return s.command(200); }, L"LOGIN",
                       [&](HWND d) { return s.selectFirst(d, 700); });
     }},
    {"weight report",
     [](Steps& s) {
       return s.command(221) && s.setText(101, L"70") && s.click(102) &&
              inDialog(s, [&] { return s.click(103); }, L"SAVE REPORT - BODY WEIGHT", [](HWND) { return true; });
     }},  // the report and the two weight histories: one commit
    {"WHR report",
     [](Steps& s) {
       return s.command(224) && s.setText(104, L"80") && s.setText(105, L"95") && s.click(106) &&
              inDialog(s, [&] { return s.click(107); }, L"SAVE REPORT - WHR", [](HWND) { return true; });
     }},
    // Another day's total goes as the screen opens.
    {"burned calories", [](Steps& s) { return s.command(238); }},
    {"burned calories ADD",
     [](Steps& s) {
       return s.selectFirst(s.window(), 159) && s.setText(160, L"30") && s.click(161) && s.click(177);
     }},
    {"burned calories report",
     [](Steps& s) {
       return inDialog(s, [&] { return s.click(162); }, L"REPORT - BURNED CALORIES", [](HWND) { return true; });
     }},
    {"burned calories CLEAR",
     [](Steps& s) { return s.click(179) && s.answer(L"Balance has been cleared", IDOK); }},
    {"undo of burned calories CLEAR", [](Steps& s) { return s.command(1060); }},
    {"daily requirement Activate",
     [](Steps& s) {
       const wchar_t* limits[] = {L"2000", L"2500", L"60", L"80", L"50", L"70", L"250", L"300"};
       if (!s.command(232)) return false;
       for (int i = 0; i < 8; ++i)
         if (!s.setText(166 + i, limits[i])) return false;
       return s.click(174);
     }},
    {"daily requirement Clear", [](Steps& s) { return s.click(175); }},
    {"profile",
     [](Steps& s) {
       return inDialog(s, [&] { return s.command(204); }, L"YOUR PROFILE",
                       [&](HWND d) { return s.setText(d, 704, L"31"); });
     }},
    {"user add",
     [](Steps& s) {
       return inDialog(s, [&] { return s.command(202); }, L"ADD/REMOVE USER",
                       [&](HWND d) { return s.setText(d, 701, L"bob") && s.click(d, 702); });
     }},
    {"user remove",
     [](Steps& s) {
       return inDialog(s, [&] { return s.command(202); }, L"ADD/REMOVE USER", [&](HWND d) {
         return s.setText(d, 701, L"bob") && s.click(d, 703) && s.answer(L"Delete user??", IDYES);
       });
     }},
    {"composer Add",
     [](Steps& s) {
       HWND w = s.window();
       return s.command(231) && s.choose(w, 124, L"fruits", true) && s.choose(w, 125, L"frozen", true) &&
              s.choose(w, 126, L"frozen plums", false) && s.setText(128, L"150") && s.click(127);
     }},
    {"composer Remove", [](Steps& s) { return s.selectFirst(s.window(), 134) && s.click(136); }},
    {"composer Add again", [](Steps& s) { return s.setText(128, L"200") && s.click(127); }},
    {"calorie report",
     [](Steps& s) {
       return inDialog(s, [&] { return s.click(145); }, L"SAVE REPORT - CALORIES", [](HWND) { return true; });
     }},
    {"recipe",
     [](Steps& s) {
       return inDialog(s, [&] { return s.click(147); }, L"SAVE RECIPE",
                       [&](HWND d) { return s.setText(d, 724, L"plums"); });
     }},
    {"composer Clear list", [](Steps& s) { return s.click(146); }},
    {"undo of Clear list", [](Steps& s) { return s.command(1060); }},
    {"composer Add before the balance", [](Steps& s) { return s.click(127); }},
    {"daily balance Clear", [](Steps& s) { return s.command(233) && s.click(165); }},
    {"user product add",
     [](Steps& s) {
       if (!s.command(240)) return false;
       HWND d = s.dialog(L"DATABASE - ADD PRODUCT");
       return d && s.choose(d, 732, L"fruits", true) && s.choose(d, 733, L"fresh", true) &&
              s.setText(d, 734, L"green apples") && s.setText(d, 740, L"52") && s.setText(d, 736, L"0.4") &&
              s.setText(d, 737, L"0.3") && s.setText(d, 738, L"11.8") && s.click(d, IDOK) &&
              s.answer(L"New product was added to database", IDOK) && s.click(d, IDCANCEL) && s.gone(d);
     }},
    {"user product remove",
     [](Steps& s) {
       if (!s.command(241)) return false;
       HWND d = s.dialog(L"DATABASE - REMOVE PRODUCT");
       return d && s.selectFirst(d, 739) && s.click(d, IDOK) && s.answer(L"Are You sure??", IDYES) &&
              s.click(d, IDCANCEL) && s.gone(d);
     }},
    {"viewer save",
     [](Steps& s) {
       return s.command(210) && s.setText(119, L"date: edited\r\n") && s.click(152) &&
              s.answer(L"Do You want save changes?\nThere`ll be no chance to cancel!", IDYES);
     }},
};

// Reports of years: rewriting one takes long enough for kills to land in the
// middle of it.
std::string manyLines(const std::string& line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line;
  return text;
}

const Qiv::Files kStart = {
    {L"users.ASC", "ann"},
    {L"ann\\info.ASC", "30\r\n165\r\nwomen\r\nmedium\r\nnone"},
    {L"ann\\waga.ASC", "date: 1.2.2009\tbody weight[kg]: 71\tBMI: 26.08\tother: \t\r\n"},
    {L"ann\\wykwag.txt", "1.2.2009;71;26.08;\r\n"},
    {L"ann\\bilans.ASC", "1.2.2009\r\n1500.\r\n50.\r\n40.\r\n200."},
    {L"ann\\erg.txt", "1.2.2009;300.;"},
    {L"data.txt", "fruits;fresh;red plums;100;46;0.7;0.3;11.4;\r\n"},
    {L"ann\\whr.ASC", manyLines("date: 1.2.2009\twaist[cm]: 80.\thip[cm]: 95.\tWHR: 0.84\tother: \r\n", 20000)},
    {L"ann\\cwiczenia.ASC", manyLines("1.2.2009  activity: sitting  time[min]: 30  calories burned[kcal]: 9.  \r\n", 20000)},
};

// A file or folder being written ("waga.ASC.new", a backup's "2009-02-05.new"),
// or anything in such a folder: the next write starts it afresh. And what a
// commit stands on until it is done: its intent and its staged files, which
// the next start settles.
bool isTemporary(const std::wstring& name) {
  const auto endsWith = [&](std::size_t stop, const std::wstring& suffix) {
    return stop >= suffix.size() && name.compare(stop - suffix.size(), suffix.size(), suffix) == 0;
  };
  for (std::size_t end = name.find(L'\\'); ; end = name.find(L'\\', end + 1)) {
    const std::size_t stop = end == std::wstring::npos ? name.size() : end;
    for (const wchar_t* suffix : {L".new", L".staged", L".undo", L"\\commit.intent"})
      if (endsWith(stop, suffix)) return true;
    if (end == std::wstring::npos) return false;
  }
}

// The logged-in user's files: everything in ann's directory but what is
// still being written.
Files userFiles(const Files& files) {
  Files user;
  for (const auto& entry : files)
    if (entry.first.rfind(L"ann\\", 0) == 0 && !isTemporary(entry.first)) user.insert(entry);
  return user;
}

// The files as a new start finds them: every file, temporary ones too.
Qiv::Files startingFiles(const Files& files) {
  Qiv::Files start;
  for (const auto& entry : files)
    if (entry.second != "<directory>") start.push_back(entry);
  return start;
}

Files filesOf(const Qiv& qiv) {
  Files files = e2e::filesUnder(qiv.workingDir().path());
  files.erase(e2e::kLockFile);  // who runs in the folder, rewritten at every start
  return files;
}

const std::string* stateOf(const Files& files, const std::wstring& name) {
  const auto found = files.find(name);
  return found == files.end() ? nullptr : &found->second;
}
bool same(const std::string* a, const std::string* b) { return a == b || (a && b && *a == *b); }

// The files that hold neither their state before operation k nor after it.
std::vector<std::wstring> torn(const Files& now, const Files& before, const Files& after) {
  std::map<std::wstring, bool> names;
  for (const Files* files : {&now, &before, &after})
    for (const auto& entry : *files)
      if (!isTemporary(entry.first)) names[entry.first] = true;
  std::vector<std::wstring> torn;
  for (const auto& entry : names) {
    const std::string* is = stateOf(now, entry.first);
    if (!same(is, stateOf(before, entry.first)) && !same(is, stateOf(after, entry.first))) torn.push_back(entry.first);
  }
  return torn;
}

std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

unsigned long numberFromEnvironment(const char* name, unsigned long otherwise) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtoul(text, nullptr, 10) : otherwise;
}

// Which of the states each of the user's files is in (those that are not in
// all of them), and the temporary files the kill left: what a failure needs
// to be understood.
std::string howFilesStand(const Files& user, const std::vector<const Files*>& states,
                          const std::vector<const char*>& stateNames, const Files& all) {
  std::map<std::wstring, bool> names;
  for (const Files* files : states)
    for (const auto& entry : userFiles(*files)) names[entry.first] = true;
  for (const auto& entry : user) names[entry.first] = true;
  std::string text;
  for (const auto& entry : names) {
    std::string as;
    std::size_t matches = 0;
    for (std::size_t s = 0; s < states.size(); ++s)
      if (same(stateOf(user, entry.first), stateOf(*states[s], entry.first))) {
        as += std::string(as.empty() ? "" : ", ") + stateNames[s];
        ++matches;
      }
    if (matches == states.size()) continue;
    text += "\n  " + narrow(entry.first) + (stateOf(user, entry.first) ? "" : " (missing)") + ": " +
            (as.empty() ? "in none of them" : as);
  }
  text += "\n  left by the kill:";
  for (const auto& entry : all)
    if (isTemporary(entry.first)) text += " " + narrow(entry.first);
  return text;
}

Files withoutTemporaries(Files files) {
  for (auto it = files.begin(); it != files.end();) it = isTemporary(it->first) ? files.erase(it) : std::next(it);
  return files;
}

// Goes through the operations again and again, killing the program at a
// random moment of each run; `salt` keeps the moments of the suites apart.
void crashRuns(unsigned salt) {
  const unsigned long seed = numberFromEnvironment("QIV_CRASH_SEED", std::random_device()() % 1000000);
  const unsigned long kills = numberFromEnvironment("QIV_CRASH_KILLS", 40);
  // A busy machine gets fewer kills, not a test that runs out of time.
  const double endMs = e2e::nowMs() + 1000.0 * numberFromEnvironment("QIV_CRASH_SECONDS", 150);
  std::cout << "crash seed " << seed << " (QIV_CRASH_SEED=" << seed << " replays it)" << std::endl;
  std::mt19937 random(seed * 7919 + salt);

  // Unkilled: the files before the first operation and after each, and when
  // each operation ends, counted from the start of the first.
  std::vector<Files> states;
  std::vector<double> endsMs = {0};
  {
    Qiv qiv(kStart);
    ASSERT_TRUE(qiv.window());
    Steps steps(qiv);
    states.push_back(filesOf(qiv));
    for (const Operation& operation : kOperations) {
      const double before = e2e::nowMs();
      ASSERT_TRUE(operation.run(steps)) << operation.name;
      endsMs.push_back(endsMs.back() + e2e::nowMs() - before);
      states.push_back(filesOf(qiv));
      // An operation that writes nothing cannot be cut short.
      EXPECT_NE(states.back(), states[states.size() - 2]) << operation.name << " wrote nothing";
    }
  }

  int survived = 0, filesChecked = 0, filesTorn = 0, temporaryLeft = 0, halfway = 0;
  int interrupted = 0, setsChecked = 0, mixedSets = 0, mixedUncommitted = 0;
  unsigned long kill = 0;
  for (; kill < kills && e2e::nowMs() < endMs; ++kill) {
    Qiv qiv(kStart);
    ASSERT_TRUE(qiv.window());
    // A moment of an operation chosen at random, so that the short ones are
    // cut as often as the long ones.
    const std::size_t cutOperation = std::uniform_int_distribution<std::size_t>(0, kOperations.size() - 1)(random);
    const double opStart = endsMs[cutOperation], opEnd = endsMs[cutOperation + 1];
    DWORD delay = static_cast<DWORD>(std::uniform_real_distribution<double>(opStart, opEnd)(random));
    // Every other kill waits from the operation's start for the first change
    // in the working directory and comes 0 to 2 ms after it: the moments
    // while a file is written are few and short.
    const bool atWrite = kill % 2 == 1;
    const DWORD afterChange = std::uniform_int_distribution<DWORD>(0, 2)(random);
    if (atWrite) delay = static_cast<DWORD>(opStart);
    std::atomic<bool> killed{false};
    std::thread killer([&] {
      HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, qiv.processId());
      if (!process) return;
      Sleep(delay);
      if (atWrite) {
        const DWORD changes = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_SIZE |
                              FILE_NOTIFY_CHANGE_LAST_WRITE;
        HANDLE change = FindFirstChangeNotificationW(qiv.workingDir().path().c_str(), TRUE, changes);
        if (change != INVALID_HANDLE_VALUE) {
          WaitForSingleObject(change, static_cast<DWORD>(opEnd - opStart) + 200);
          FindCloseChangeNotification(change);
        }
        Sleep(afterChange);
      }
      killed = TerminateProcess(process, 9) && WaitForSingleObject(process, kStepTimeoutMs) == WAIT_OBJECT_0;
      CloseHandle(process);
    });
    {
      Steps steps(qiv);
      for (const Operation& operation : kOperations)
        if (!operation.run(steps)) break;
    }
    killer.join();
    ASSERT_TRUE(killed) << "the program could not be killed";

    const Files all = filesOf(qiv);
    const Files now = withoutTemporaries(all);
    temporaryLeft += static_cast<int>(all.size() - now.size());
    filesChecked += static_cast<int>(now.size());
    // The operation cut short is one between two states that every file is
    // in, the one before it or the one after it. Operations that bring the
    // files back to what they held earlier (the composer's Add after Clear
    // list) make several fit; when none fits, the closest one counts.
    std::vector<std::wstring> worst;
    std::vector<std::size_t> cuts;
    std::size_t closest = 0;
    for (std::size_t k = 0; k + 1 < states.size(); ++k) {
      const std::vector<std::wstring> t = torn(now, states[k], states[k + 1]);
      if (t.empty()) cuts.push_back(k);
      if (k == 0 || t.size() < worst.size()) {
        worst = t;
        closest = k;
      }
    }
    if (cuts.empty()) cuts.push_back(closest);
    const std::size_t cut = cuts.front();
    if (worst.empty()) {
      ++survived;
      if (now != withoutTemporaries(states[cut]) && now != withoutTemporaries(states[cut + 1])) ++halfway;
    }
    if (all != states[cut] && all != states[cut + 1]) ++interrupted;  // caught in the middle of its writes
    filesTorn += static_cast<int>(worst.size());
    for (const std::wstring& name : worst)
      ADD_FAILURE() << narrow(name) << " is neither its state before nor after \"" << kOperations[cut].name
                    << "\" after a kill " << (atWrite ? "at a write of " : "in ") << kOperations[cutOperation].name
                    << " (QIV_CRASH_SEED=" << seed << ")";

    // The next start on these files, and the user's login: the user's files
    // are those before the operation cut short or those after it, all of them.
    Qiv again(startingFiles(all));
    ASSERT_TRUE(again.window());
    bool loggedIn;
    {
      Steps steps(again);
      loggedIn = kOperations[0].run(steps);
    }
    ASSERT_TRUE(loggedIn) << "no login after the kill (QIV_CRASH_SEED=" << seed << ")";
    const Files user = userFiles(filesOf(again));
    ++setsChecked;
    const auto settled = [&](std::size_t k) {
      if (user == userFiles(states[k]) || user == userFiles(states[k + 1])) return true;
      // Files all as after one operation, with the next one's commit begun
      // beside them: the next start may finish that commit.
      const bool nextBegun = k + 2 < states.size() && now == withoutTemporaries(states[k + 1]) && all != states[k + 1];
      return nextBegun && kOperations[k + 1].oneCommit && user == userFiles(states[k + 2]);
    };
    if (std::any_of(cuts.begin(), cuts.end(), settled)) continue;
    if (std::any_of(cuts.begin(), cuts.end(), [](std::size_t k) { return !kOperations[k].oneCommit; })) {
      ++mixedUncommitted;
      continue;
    }
    ++mixedSets;
    const Files& afterNext = cut + 2 < states.size() ? states[cut + 2] : states[cut + 1];
    ADD_FAILURE() << "the user's files are partly as before and partly as after \"" << kOperations[cut].name
                  << "\" once started again after a kill " << (atWrite ? "at a write of " : "in ")
                  << kOperations[cutOperation].name << " (QIV_CRASH_SEED=" << seed << "); after the start:"
                  << howFilesStand(user, {&states[cut], &states[cut + 1], &afterNext},
                                   {"before", "after", "after the next operation"}, all)
                  << "\n  at the kill:" << howFilesStand(userFiles(now), {&states[cut], &states[cut + 1], &afterNext},
                                                         {"before", "after", "after the next operation"}, all);
  }
  std::cout << "kills survived " << survived << " of " << kill << ", files checked " << filesChecked
            << ", lost or torn " << filesTorn << "; kills that left some files old and some new " << halfway
            << ", temporary files left " << temporaryLeft << std::endl;
  std::cout << "kills " << kill << ", actions interrupted " << interrupted << ", sets checked " << setsChecked
            << ", mixed sets " << mixedSets << " (and " << mixedUncommitted
            << " of operations not yet one commit)" << std::endl;
}

// Eight suites, so that CTest runs them side by side: 320 kills.
TEST(CrashRun1, KilledAtRandomMomentsEveryFileIsOldOrNew) { crashRuns(1); }
TEST(CrashRun2, KilledAtRandomMomentsEveryFileIsOldOrNew) { crashRuns(2); }
TEST(CrashRun3, KilledAtRandomMomentsEveryFileIsOldOrNew) { crashRuns(3); }
TEST(CrashRun4, KilledAtRandomMomentsEveryFileIsOldOrNew) { crashRuns(4); }
TEST(CrashRun5, KilledAtRandomMomentsEveryFileIsOldOrNew) { crashRuns(5); }
TEST(CrashRun6, KilledAtRandomMomentsEveryFileIsOldOrNew) { crashRuns(6); }
TEST(CrashRun7, KilledAtRandomMomentsEveryFileIsOldOrNew) { crashRuns(7); }
TEST(CrashRun8, KilledAtRandomMomentsEveryFileIsOldOrNew) { crashRuns(8); }

}  // namespace
