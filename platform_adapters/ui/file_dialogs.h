#pragma once

#include <QStringList>

#include <optional>

class QWidget;

/// Each gives nothing when the user cancels.
namespace file_dialog {

struct Request {
    QString title;
    QString start;          ///< The folder to begin in, or the path to propose.
    QStringList extensions; ///< {"html", "htm"}; the first is added to a name typed without one.
    QString name_label;     ///< In place of "Dateiname:".
    QString accept_caption; ///< In place of "Öffnen" or "Speichern".
};

std::optional<QString> open(QWidget* parent, const Request& request);

/// Asks before it gives the path of an existing file.
std::optional<QString> save(QWidget* parent, const Request& request);

std::optional<QString> folder(QWidget* parent, const Request& request);

} // namespace file_dialog
