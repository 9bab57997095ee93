#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>

#include "engine/base/files.h"
#include "engine/web/web_client.h"
#include "host/settings.h"

namespace loramel {

// `loramel-server`, running on a fresh folder and a free port for as long as this lives.
class ServerProcess {
 public:
  ServerProcess();
  ~ServerProcess() { Stop(); }

  void Stop();
  const std::filesystem::path& Folder() const { return _folder.Path(); }
  // Those that lead a game to it.
  Settings GameSettings() const { return Settings::Load(Folder() / "settings.json"); }

 private:
  TemporaryFolder _folder;
  pid_t _process = 0;
};

// A loopback server that answers every request as a test has told it to, however badly.
class ScriptedServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    std::string redirect;
    float stallSeconds = 0;
  };
  struct Request {
    std::string path;
    std::string body;
    std::string accessKey;
  };

  ScriptedServer();
  ~ScriptedServer();

  std::string Url() const;
  // For every request, or only for those to one path ("/set.php"), which then keeps its own answer.
  void SetAnswer(Answer answer, const std::string& path = "");
  std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

// Steps in real time until no request is under way, including those that the answers lead to.
void AwaitAnswers(const std::function<void()>& step);

}  // namespace loramel
