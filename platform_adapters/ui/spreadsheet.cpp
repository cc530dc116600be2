#include "platform_adapters/ui/spreadsheet.h"

#include "platform_adapters/failure.h"
#include "platform_adapters/ui/message.h"
#include "platform_adapters/ui/other_programs.h"
#include "platform_adapters/xlsx/workbook.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

constexpr int attempts = 2;

/// The workbook holds personal data, so it gets a new folder that only the user can enter. The folder stays
/// when the workbook was opened: the spreadsheet program may outlive ours.
bool open_new_workbook(const QString& name, const xlsx::Sheet& sheet)
{
    QTemporaryDir folder(QDir::temp().filePath("TT-Turnier-XXXXXX"));
    if (!folder.isValid())
        return false;

    // Excel can't hold two workbooks of one name, so the file shares the folder's random ending.
    const QString path = folder.filePath(name + '-' + folder.path().section(u'-', -1) + ".xlsx");
    const bool opened = attempt_each({[&] { xlsx::save(sheet, path); }}).empty() && open_with_system(path);
    folder.setAutoRemove(!opened);
    return opened;
}

} // namespace

void Excel_aktivieren(QWidget* parent, const QString& name, const xlsx::Sheet& sheet)
{
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (open_new_workbook(name, sheet))
            return;
    }
    message::show(parent,
                  {.text = "Fehler beim öffne von EXCEL, oder kein EXCEL installiert !", .title = "INFO:"});
}
