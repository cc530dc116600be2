/*
 * Shows one folder as a list: the drives, the folder's own path, the way up, then its sub-folders
 * and dBASE files. show_folder rebuilds lines_, and cell, file_details and enter look rows up
 * there by index, so row numbers hold only until the next rebuild.
 */
#include "app_shell/ui/folder_list.h"

#include "platform_adapters/ui/look.h"
#include "platform_adapters/ui/message.h"
#include "platform_adapters/wall_clock.h"

#include <QDir>

QString shown_path(const QString& folder)
{
    // A root such as "C:/" already ends in a slash and gets no second one.
    return QDir::toNativeSeparators(folder.endsWith(u'/') ? folder : folder + '/');
}

FolderList::FolderList(const QString& name, const QString& folder)
    : ListView(name, {ListColumn()}), folder_icon_(icon("ordner"))
{
    setTextElideMode(Qt::ElideMiddle);
    show_folder(folder);
    on(this, &ListView::row_activated, this, &FolderList::enter);
}

void FolderList::show_folder(const QString& folder, const QString& current)
{
    const QDir dir(QDir::cleanPath(folder));
    folder_ = dir.path();
    lines_.clear();
    for (const QFileInfo& drive : QDir::drives())
        lines_.push_back({Kind::folder, shown_path(drive.filePath()), drive});
    // The path line is current unless an entry matches: with two drives, row 2.
    int current_row = static_cast<int>(lines_.size());
    lines_.push_back({Kind::path, shown_path(folder_), QFileInfo(folder_)});
    if (!dir.isRoot())
        lines_.push_back({Kind::folder, "..", QFileInfo(QFileInfo(folder_).path())});

    const auto filter = QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot;
    // AllDirs exempts folders from the name filter, so only files need to end in .dbf.
    for (const QFileInfo& entry : dir.entryInfoList({"*.dbf"}, filter, QDir::DirsFirst | QDir::IgnoreCase)) {
        if (entry.filePath() == current)
            current_row = static_cast<int>(lines_.size());
        lines_.push_back({entry.isDir() ? Kind::folder : Kind::file, entry.fileName(), entry});
    }
    // The cells are read from lines_ on demand, so the row count must be set after every rebuild.
    set_cells(static_cast<int>(lines_.size()), [this](int row, int, int role) { return cell(row, role); });
    set_current_row(current_row);
}

QString FolderList::file_details(int row) const
{
    const Line& line = lines_[row];
    if (line.kind != Kind::file)
        return {};
    const QDateTime changed = line.entry.lastModified();
    return line.text + "    " + german_date(changed.date()) + "   " + changed.toString("hh:mm:ss");
}

QVariant FolderList::cell(int row, int role) const
{
    const Line& line = lines_[row];
    if (role == Qt::DisplayRole)
        return line.text;
    if (role == Qt::DecorationRole && line.kind == Kind::folder)
        return folder_icon_;
    if (role == Qt::FontRole && line.kind == Kind::path) {
        QFont bold = font();
        bold.setBold(true);
        return bold;
    }
    return {};
}

void FolderList::enter(int row)
{
    // The folder being left is passed as a copy, since show_folder overwrites folder_ before it
    // compares. Going up from C:/a/b thus lands on the row of b.
    if (lines_[row].kind == Kind::folder)
        show_folder(lines_[row].entry.filePath(), QString(folder_));
}
