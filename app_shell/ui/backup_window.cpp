/*
 * Lets the user pick a folder, add a sub-folder to it, and copy the tournament's tables there or
 * back. The buttons work on the folder that the list shows; sicherungsordner swaps it for CH__COPY
 * when it is the working folder itself. A backup starts at once, whereas a restore must first pass
 * may_restore_from and afterwards checks the tables and brings the participants and the display's
 * copies up to date. Problems travel as thrown Failures, so a step that throws skips those after
 * it.
 */
#include "app_shell/ui/backup_window.h"

#include "app_shell/sicherung.h"
#include "app_shell/ui/folder_list.h"
#include "data_store/desk.h"
#include "data_store/structur_pruef.h"
#include "platform_adapters/failure.h"
#include "platform_adapters/files.h"
#include "platform_adapters/ui/file_dialogs.h"
#include "platform_adapters/ui/text_field.h"
#include "platform_adapters/ui/widgets.h"
#include "results_entry/umspeichern.h"

#include <QFileInfo>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int longest_folder_name = 60;

/// A button that reads from the bottom up.
class VerticalButton : public Button {
public:
    VerticalButton(const QString& name, const QString& caption, const Options& options)
        : Button(name, caption, options)
    {
        // The turned hint's height holds the length of the caption, so the layout must neither
        // squeeze nor stretch it.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    // A hint of 200 by 30 for the level button becomes 30 by 200.
    QSize sizeHint() const override { return Button::sizeHint().transposed(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        // The style draws a level button, so it needs the rectangle as it is before the turn: 200
        // by 30 for a widget of 30 by 200.
        option.rect = option.rect.transposed();
        QStylePainter painter(this);
        // The origin moves to the bottom left corner, then the axes turn a quarter to the left.
        // Drawing position (x, y) lands on (y, height - x), so the caption's start is at the
        // bottom. Without the shift the button would be drawn above the widget.
        painter.translate(0, height());
        painter.rotate(-90);
        painter.drawControl(QStyle::CE_PushButton, option);
    }
};

message::Box closing_message(const FehlendeDateien& fehlend)
{
    if (fehlend.empty())
        return {.text = "RESTORE abgeschlossen !", .icon = message::exclamation};
    return {.text = "ACHTUNG: Fehlende Dateien: \n\n" + fehlend.text() + "\n\nRESTORE beendet !!",
            .title = "FEHLER:",
            .icon = message::exclamation};
}

} // namespace

BackupWindow::BackupWindow(Desk& desk, QWidget* parent)
    : Window("ch_backup", "BACKUP / RESTORE", Frame::with_close_box, parent), desk_(desk),
      folder_list_(new FolderList("List1", desk.ordner.path())),
      details_(make_label("Label1",
                          R"(Ohne Auswahl wird das Unter-Verzeichnis   " ..\ch__copy \ "   verwendet !!)")),
      folder_name_(new TextField("Text_MkDir", longest_folder_name)),
      confirm_name_(new Button("Cmd_ok_MD", "OK", {.role = Role::compact}))
{
    // The make_ methods lay out and connect the widgets created in the initialiser list, so they
    // can run only after it.
    set_content(this, column({make_label("Text1", "Daten Backup  --  Daten Restore  (nur  *.dbf  sichtbar)",
                                         Role::heading),
                              {make_folder_choice(), 1},
                              make_folder_input(),
                              details_,
                              make_buttons()}));
    fit_to_screen({640, 540});
    // The button is a local of make_buttons, so it is looked up by its object name, which works
    // only once the content is in the window.
    findChild<Button*>("cmd_backup")->setFocus();

    connect(this, &Window::activated, this, [this] { desk_.BCode_Orv = false; });
}

QLayout* BackupWindow::make_folder_choice()
{
    auto* drive = new Button("Cmd_LW", "LW", {.tooltip = "Laufwerk Auswahl", .role = Role::compact});
    auto* new_folder = new VerticalButton("Label_NVz", "Neues Verzeichnis ",
                                          {.tooltip = "Neues Unterverzeichnis anlegen !"});
    on_click(drive, this, &BackupWindow::choose_folder);
    on_click(new_folder, this, [this] { show_folder_input(true); });
    // Connected after the list has filled itself in its constructor, so the opening hint about
    // ch__copy stays until a row is chosen. A row that isn't a file clears the label, as
    // file_details is empty for it.
    on(folder_list_, &ListView::row_chosen, this,
       [this](int row) { details_->setText(folder_list_->file_details(row)); });
    return row({{folder_list_, 1}, column({drive, Stretch(), new_folder})});
}

QLayout* BackupWindow::make_folder_input()
{
    // The input stays hidden until the button for a new folder asks for it.
    show_folder_input(false);
    on_click(confirm_name_, this, &BackupWindow::finish_folder_input);
    on(folder_name_, &QLineEdit::returnPressed, this, &BackupWindow::finish_folder_input);
    // Queued: a box must not open while the focus is still on its way.
    connect(
        folder_name_, &TextField::focus_left, this,
        [this] { guarded(this, [this] { finish_folder_input(); }); }, Qt::QueuedConnection);
    return row({{folder_name_, 1}, confirm_name_});
}

QLayout* BackupWindow::make_buttons()
{
    auto* backup = new Button("cmd_backup", "Backup (Speichern)",
                              {.tooltip = "Speichern der Daten-Files in das obige Verzeichnis.",
                               .picture = "backup",
                               .role = Role::primary});
    auto* restore =
        new Button("Cmd_Restore", "Restore (Laden)",
                   {.tooltip = "Laden der Daten-Files aus dem obigen Verzeichnis.", .picture = "ordner"});
    auto* end = new Button("Cmd_beenden", "Beenden und zurück", {.picture = "exit"});
    on_click(backup, this, &BackupWindow::back_up);
    on_click(restore, this, &BackupWindow::restore);
    on_click(end, this, &QDialog::accept);
    press_on_escape(end);
    return row({backup, restore, Stretch(), end});
}

void BackupWindow::choose_folder()
{
    // Without a folder from the dialog the list stays where it is.
    if (const auto folder =
            file_dialog::folder(this, {.title = "Laufwerk Auswahl", .start = folder_list_->folder()}))
        folder_list_->show_folder(*folder);
}

void BackupWindow::show_folder_input(bool shown)
{
    folder_name_->setVisible(shown);
    confirm_name_->setVisible(shown);
    if (shown) {
        // The name typed last is still in the field; selected, it is overwritten by the first key.
        folder_name_->selectAll();
        folder_name_->setFocus();
    }
}

// Reached by OK, by Return and by the field losing the focus, often by two of them for one input.
// The first call hides the field, and the visibility check turns the later ones away, so the
// question about the folder comes once.
void BackupWindow::finish_folder_input()
{
    if (!folder_name_->isVisible())
        return;
    // Taking the focus away queues another call of this method. The field must be hidden before
    // create_folder opens a box, as that call may arrive while the box is open.
    folder_list_->setFocus();
    show_folder_input(false);
    // " Mai 2025 " becomes "Mai_2025". An empty name just closes the input.
    if (const QString name = folder_name_->text().trimmed().replace(u' ', u'_'); !name.isEmpty())
        create_folder(name);
}

void BackupWindow::create_folder(const QString& name)
{
    if (!files::is_plain_name(name))
        throw Failure("'" + name + "' ist kein gültiger Name für ein Verzeichnis !");
    if (!message::ask(this, {.text = "Neues Verzeichnis:  ..\\" + name + "\n\nVerzeichnis erstellen ?",
                             .title = "Neues Verzeichnis wird erstellt."}))
        return;
    const QString path = files::path_in(folder_list_->folder(), name);
    files::make_folder(path);
    // The list stays in the parent folder, with the new folder as its current row.
    folder_list_->show_folder(folder_list_->folder(), path);
}

void BackupWindow::back_up()
{
    const QString folder = sicherungsordner(desk_.ordner, folder_list_->folder());
    // Throws also when it saved the rest but had to leave out a damaged table, so the closing
    // message below appears only after a run without any failure.
    sichern(desk_.ordner, folder);
    folder_list_->show_folder(folder);
    message::show(this, {.text = "Speichern beendet !", .icon = message::exclamation});
}

void BackupWindow::restore()
{
    const QString folder = sicherungsordner(desk_.ordner, folder_list_->folder());
    if (!may_restore_from(folder))
        return;
    // The copying happens while the argument is worked out, so the box opens only when it is over.
    // If it throws, neither the checks nor the updates below run.
    message::show(this, closing_message(zurueckladen(desk_.ordner, folder)));
    for (const Failure& failure : structur_pruef(desk_.ordner))
        message::show_failure(this, failure.text());
    // The rows hold the results; the participants follow them at once, as at a start.
    ergebnisse_abgleichen(desk_.ordner);
    desk_.anzeige.klassen_kopieren();
    // Read again, because the shown folder can be the working folder, whose files have just been
    // replaced.
    folder_list_->show_folder(folder_list_->folder());
}

// False means that nothing may be copied.
bool BackupWindow::may_restore_from(const QString& folder)
{
    // The two differ only when CH__COPY stands in for the working folder. If it doesn't exist yet,
    // there is nothing to load: it is created, the list shows it, and the restore ends here.
    if (folder != folder_list_->folder() && !QFileInfo::exists(folder)) {
        files::make_folder(folder);
        folder_list_->show_folder(folder_list_->folder());
        message::show(this,
                      {.text = "Noch keine gespeicherten Daten im Verzeichnis:\n\n" + shown_path(folder),
                       .title = "Keine Daten:",
                       .buttons = QMessageBox::Ok | QMessageBox::Cancel});
        return false;
    }
    const message::Box question{
        .text = "ACHTUNG: alle vorhandenen Dateien werden mit den Daten vom Verzeichnis:\n\n" +
                shown_path(folder) + "     überspielt !!",
        .title = "RESTORE Daten:",
        .icon = message::question};
    // The copying replaces the working folder's tables, hence No as the default answer.
    if (!message::ask(this, question, message::Default::no))
        return false;
    if (liegt_auf_diskette(folder)) {
        message::show(this, {.text = "Diskettenlaufwerke werden nicht mehr unterstützt !",
                             .title = "Nicht mehr erlaubt !",
                             .icon = message::question,
                             .timeout_ms = 4000});
        return false;
    }
    return true;
}
