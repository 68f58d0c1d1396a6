#pragma once
// TFontConfigWarmUp: loads fontconfig's configuration on a thread of its own while the main thread
// starts Qt, which would otherwise load it, the largest single piece of the start-up's work, only
// when the dialog resolves its first font.

#include <thread>

class TFontConfigWarmUp {
public:
    /// Starts loading; where no thread can be started, Qt loads the configuration itself later.
    TFontConfigWarmUp();
    ~TFontConfigWarmUp();
    TFontConfigWarmUp(const TFontConfigWarmUp&) = delete;
    TFontConfigWarmUp& operator=(const TFontConfigWarmUp&) = delete;

    /// Waits until the configuration is loaded. Called before the first font is resolved, so that
    /// Qt does not load a second configuration while the first is still being loaded.
    void Wait();

private:
    std::thread FThread;
};
