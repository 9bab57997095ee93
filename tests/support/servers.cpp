/*
 * Runs the two servers that tests talk to: the real one as a child process, and a scripted one on
 * a thread of the test's own process. Both constructors return only once their server is ready, by
 * way of PollUntil. The scripted server's handlers and the test share State, whose answers and
 * requests are guarded by its mutex.
 */
#include "support/servers.h"

#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "host/game_server.h"

namespace loramel {
namespace {

using namespace std::chrono_literals;

// The condition is tried before the first sleep and may do work of its own, as AwaitAnswers does
// by stepping in it.
void PollUntil(std::string_view what, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) Fail("Gave up waiting for {}.", what);
    std::this_thread::sleep_for(1ms);
  }
}

}  // namespace

ServerProcess::ServerProcess() {
  // The server is looked up beside the running test program, so the working directory doesn't
  // matter.
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("loramel-server");
  const char* arguments[] = {program.c_str(), "--port", "0", "--data-dir", Folder().c_str(), nullptr};
  if (posix_spawn(&_process, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
    Fail("{} cannot be started.", program.string());
  }
  // It writes them once it has its port.
  PollUntil("the server's settings", [this] { return std::filesystem::exists(Folder() / "settings.json"); });
}

void ServerProcess::Stop() {
  // Zero means that no process is running, which lets the destructor follow an explicit Stop.
  if (_process == 0) return;
  kill(_process, SIGTERM);
  // Waiting for the exit means that the server is gone before its folder is destroyed.
  waitpid(std::exchange(_process, 0), nullptr, 0);
}

struct ScriptedServer::State {
  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // The target keeps the query, while the lookup below uses the bare path: "/set.php?a=1" is
    // recorded whole and gets the answer for "/set.php".
    requests.push_back({request.target, request.body, request.get_header_value(ACCESS_KEY_HEADER)});
    const auto own = answersByPath.find(request.path);
    const Answer given = own == answersByPath.end() ? answer : own->second;
    // The answer is a copy, so the lock can go before the stall; otherwise one slow answer would
    // block other requests and the test itself.
    lock.unlock();

    std::this_thread::sleep_for(std::chrono::duration<float>(given.stallSeconds));
    response.status = given.status;
    response.set_content(given.body, "text/plain");
    response.set_header("Connection", "close");
    // This replaces the status set above with a redirect's.
    if (!given.redirect.empty()) response.set_redirect(given.redirect);
  }

  httplib::Server http;
  // Must stay below `http`, which it binds while being initialized.
  int port = http.bind_to_any_port("127.0.0.1");
  std::thread thread;
  std::mutex mutex;
  Answer answer;
  std::map<std::string, Answer> answersByPath;
  std::vector<Request> requests;
};

ScriptedServer::ScriptedServer() : _state(std::make_unique<State>()) {
  const httplib::Server::Handler serve = std::bind_front(&State::Serve, _state.get());
  _state->http.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
  _state->thread = std::thread([this] { _state->http.listen_after_bind(); });
  PollUntil("the scripted server", [this] { return _state->http.is_running(); });
}

ScriptedServer::~ScriptedServer() {
  _state->http.stop();
  // A thread that is still joinable when destroyed would terminate the program.
  _state->thread.join();
}

std::string ScriptedServer::Url() const { return fmt::format("http://127.0.0.1:{}/", _state->port); }

void ScriptedServer::SetAnswer(Answer answer, const std::string& path) {
  const std::lock_guard lock(_state->mutex);
  if (path.empty()) {
    _state->answer = std::move(answer);
  } else {
    _state->answersByPath.insert_or_assign(path, std::move(answer));
  }
}

std::vector<ScriptedServer::Request> ScriptedServer::Requests() const {
  const std::lock_guard lock(_state->mutex);
  return _state->requests;
}

void AwaitAnswers(const std::function<void()>& step) {
  // A request spends a frame or two in the links before the web client sees it.
  constexpr int QUIET_FRAMES = 4;
  int quiet = 0;
  PollUntil("the answers", [&] {
    step();
    // One busy frame starts the count again, so an answer that leads to a new request prolongs the
    // wait.
    quiet = WebClient::Get().IsBusy() ? 0 : quiet + 1;
    return quiet >= QUIET_FRAMES;
  });
}

}  // namespace loramel
