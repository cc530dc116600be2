/*
 * Runs a modal file dialog and returns the chosen path. The three public functions differ only in
 * the file mode they hand to run(), which derives the other settings from it and leaves Qt's own
 * label wherever the request has an empty one.
 */
#include "platform_adapters/ui/file_dialogs.h"

#include <QFileDialog>

namespace file_dialog {
namespace {

std::optional<QString> run(QWidget* parent, const Request& request, QFileDialog::FileMode mode)
{
    QFileDialog dialog(parent, request.title, request.start);
    dialog.setFileMode(mode);
    // Of the three modes only AnyFile accepts a name that does not exist yet, so it stands for
    // saving.
    dialog.setAcceptMode(mode == QFileDialog::AnyFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::ShowDirsOnly, mode == QFileDialog::Directory);
    if (!request.extensions.isEmpty()) {
        dialog.setDefaultSuffix(request.extensions.first());
        // {"html", "htm"} becomes "HTML-Dateien (*.html *.htm)".
        dialog.setNameFilter(request.extensions.first().toUpper() + "-Dateien (*." +
                             request.extensions.join(" *.") + ")");
    }
    if (!request.name_label.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, request.name_label);
    if (!request.accept_caption.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.accept_caption);

    // An accepted dialog without a selection counts as cancelled, which keeps constFirst() off an
    // empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> open(QWidget* parent, const Request& request)
{
    return run(parent, request, QFileDialog::ExistingFile);
}

std::optional<QString> save(QWidget* parent, const Request& request)
{
    return run(parent, request, QFileDialog::AnyFile);
}

std::optional<QString> folder(QWidget* parent, const Request& request)
{
    return run(parent, request, QFileDialog::Directory);
}

} // namespace file_dialog
