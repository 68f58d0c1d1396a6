#include "platform/DesktopFileChooser.h"

#include <QDir>
#include <QFileDialog>

std::optional<QString> TDesktopFileChooser::Choose(const TFileChoice& choice, QWidget* parent)
{
    QFileDialog dialog(parent, choice.Title, choice.Directory);
    if (choice.Mode == TFileChoice::Folder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
    } else {
        // Only a save dialog lets a name be typed that does not exist yet, in the portal's and
        // the native choosers alike. Nothing is written, so there is nothing to confirm.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setLabelText(QFileDialog::Accept, QFileDialog::tr("&Choose"));
        if (!choice.FileName.isEmpty())
            dialog.selectFile(QDir(choice.Directory).filePath(choice.FileName));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
