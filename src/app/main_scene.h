#pragma once

namespace loramel {

struct GlobalComponentHolder;

// The scene in which the whole game is played: the layers that popups share and, under them, the modules.
// It replaces the loading screen and is built anew at every reload, while the services live on.
class MainScene {
 public:
  // The scene changes at the end of the frame.
  void RequestLoad() { _loadRequested = true; }
  void LoadIfRequested();
  // From the first load on.
  bool IsLoaded() const { return _loaded; }

 private:
  static void InitializeServices(const GlobalComponentHolder& holder);

  bool _loadRequested = false;
  bool _loaded = false;
};

}  // namespace loramel
