#pragma once
// TDesktopFileChooser: TFileChooser through QFileDialog, which is the desktop's own (portal or
// native) chooser wherever the platform theme provides one.

#include "platform/FileChooser.h"

class TDesktopFileChooser : public TFileChooser {
public:
    std::optional<QString> Choose(const TFileChoice& choice, QWidget* parent) override;
};
