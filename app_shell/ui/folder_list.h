#pragma once

#include "platform_adapters/ui/list_view.h"

#include <QFileInfo>
#include <QIcon>

/// Shows one folder with its table files, and lets the user move to a drive, the parent or a sub-folder.
class FolderList : public ListView {
    Q_OBJECT

public:
    FolderList(const QString& name, const QString& folder);

    const QString& folder() const { return folder_; }

    /// Makes the line of the sub-folder `current` the current one, or else that of the folder's path.
    void show_folder(const QString& folder, const QString& current = {});

    /// Name, date and time of the file in this row; empty for any other line.
    QString file_details(int row) const;

private:
    enum class Kind { path, folder, file };

    struct Line {
        Kind kind;
        QString text;
        QFileInfo entry;
    };

    QVariant cell(int row, int role) const;
    void enter(int row);

    QString folder_;
    std::vector<Line> lines_;
    QIcon folder_icon_;
};

/// A folder's path as the user reads it: with the system's separators, and one at its end.
QString shown_path(const QString& folder);
