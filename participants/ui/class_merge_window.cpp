/*
 * Lets the user give each class a new code in a grid and carries out the changes one class at a
 * time. ak_init fills klassen_, the grid and new_codes_ together, so one row number is valid for
 * all three. A new code is typed into the field of a row or put there from the drop-down list;
 * save compares the fields with the old codes, asks about each difference and then reads
 * everything afresh. The recount of the classes waits until the window is left through its end
 * button.
 */
#include "participants/ui/class_merge_window.h"

#include "participants/klassen_pflege.h"
#include "platform_adapters/ui/list_view.h"
#include "platform_adapters/ui/text_field.h"
#include "platform_adapters/ui/widgets.h"

#include <QComboBox>
#include <QHeaderView>

namespace {

constexpr QSize window_size(640, 480);
constexpr int row_height = 28;

} // namespace

ClassMergeWindow::ClassMergeWindow(const Arbeitsordner& ordner, QWidget* parent)
    : Window("ak_rename", "Zusammenlegen von Altersklassen oder umbenennen.", Frame::with_close_box, parent),
      ordner_(ordner), grid_(new ListView("Grid1", {{"AK neu"}, {"AK alt"}, {"Anz", 3, Qt::AlignRight}})),
      codes_(named<QComboBox>("Combo_AK")),
      save_(new Button("Cmd_Speichern", "Änderungen speichern",
                       {.tooltip = "Änderungen nur in Eingabe-Datei, nicht bei schon erstellten Gruppen:",
                        .role = Role::primary})),
      end_(new Button("Cmd_Ende", "BEENDEN", {.picture = "exit"}))
{
    // The grid itself never takes the focus; focus_row gives it to the text field of the current
    // row.
    grid_->setFocusPolicy(Qt::NoFocus);
    grid_->verticalHeader()->setDefaultSectionSize(row_height);
    auto* classes =
        make_panel("Cont_Klassen", column({make_label("Label1", "Altersklassen", Role::heading), grid_}));
    classes->setToolTip("Anz = Anzahl der Einträge ! (nicht der Altersklasse)");
    QLabel* explanation =
        make_paragraph("Label2",
                       "Zusammenlegen von Altersklassen. (ACHTUNG: Änderung auch im Click-tt nötig !)  "
                       "Anwendung: wenn gemeldete  Anzahl Teilnehmer einer Altersklasse zu klein.",
                       Role::notice);
    set_content(this,
                row({{classes, 3}, {column({explanation, make_code_choice(), Stretch(), save_, end_}), 2}}));
    setFixedWidth(window_size.width());
    fit_to_screen(window_size);

    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { focus_row(current.row()); });
    // With three rows, activating row 1 moves on to row 2, and activating row 2 goes to a button.
    // A disabled button can't take the focus, so the end button stands in for it.
    connect(grid_, &ListView::row_activated, this, [this](int row) {
        if (row + 1 < grid_->row_count())
            grid_->set_current_row(row + 1);
        else
            (save_->isEnabled() ? save_ : end_)->setFocus();
    });
    on_click(save_, this, &ClassMergeWindow::save);
    on_click(end_, this, &ClassMergeWindow::finish);
    // Comes after the connections, because selecting row 0 reaches focus_row only through them.
    ak_init();
}

QWidget* ClassMergeWindow::make_code_choice()
{
    // A code that isn't in the list may be typed. NoInsert keeps such a text from being added to
    // the list.
    codes_->setEditable(true);
    codes_->setInsertPolicy(QComboBox::NoInsert);
    // Completion would turn "Jungen" into "Jungen 19".
    codes_->setCompleter(nullptr);
    codes_->setValidator(new CodePageValidator(codes_));
    codes_->setMaxVisibleItems(26);
    auto* enter = new Button("Cmd_Eintragen", "In Tabelle eintragen");
    // Enter in the text only moves on to the button; nothing is put into the grid yet.
    connect(codes_->lineEdit(), &QLineEdit::returnPressed, enter, [enter] { enter->setFocus(); });
    on_click(enter, this, &ClassMergeWindow::enter_chosen_code);

    QLabel* heading = make_label("Lbl_Click_TT", "Click-TT Altersklassen", Role::heading);
    return with_tooltip(make_panel("Container1", column({heading, codes_, enter})),
                        "Auswahl der Altersklassen  für die Umbenennung. "
                        "(Hauptsächlich benötigt nach Übernahme der KO-Teilnehmer.)");
}

TextField* ClassMergeWindow::make_new_code_field(int row)
{
    auto* field = new TextField("AK_neu", Teilnehmer::ak_width);
    field->show_stored(klassen_[row].ak);
    // textEdited reports typing but not setText, so filling in the old code doesn't enable the
    // save button. For the same reason enter_chosen_code has to enable it by itself.
    connect(field, &QLineEdit::textEdited, this, [this] { save_->setEnabled(true); });
    // The grid becomes the owner of the field, so new_codes_ holds borrowed pointers that are
    // valid only as long as the grid keeps its rows.
    grid_->setIndexWidget(grid_->list_model()->index(row, 0), field);
    return field;
}

void ClassMergeWindow::ak_init()
{
    codes_->clear();
    for (const AkXcode& zeile : ordner_.ak_xcode())
        codes_->addItem(zeile.ak);
    codes_->setCurrentIndex(-1);

    klassen_ = klassenbestand(ordner_.ch_Teiln().records());
    std::vector<QStringList> rows;
    // The first cell stays empty because the text field will lie over it.
    for (const auto& [ak, anz] : klassen_)
        rows.push_back({QString(), ak, QString::number(anz)});
    // Emptied before the grid gets new rows. If the current row changes meanwhile, the range check
    // in focus_row ends the call instead of letting it reach fields of the old rows.
    new_codes_.clear();
    grid_->set_rows(std::move(rows));
    for (int row = 0; row < grid_->row_count(); ++row)
        new_codes_.push_back(make_new_code_field(row));
    grid_->set_current_row(0);
}

/// Only the current row is a stop of the Tab key, so that it is still current at the drop-down list.
void ClassMergeWindow::focus_row(int row)
{
    if (row < 0 || row >= std::ssize(new_codes_))
        return;
    // The other fields can still be clicked with the mouse.
    for (TextField* field : new_codes_)
        field->setFocusPolicy(field == new_codes_[row] ? Qt::StrongFocus : Qt::ClickFocus);
    new_codes_[row]->setFocus();
    new_codes_[row]->selectAll();
}

void ClassMergeWindow::enter_chosen_code()
{
    const QString code = codes_->currentText().trimmed();
    if (code.isEmpty() || grid_->current_row() == ListView::no_row)
        return;
    new_codes_[grid_->current_row()]->setText(code);
    save_->setEnabled(true);
    save_->setFocus();
}

bool ClassMergeWindow::confirm(const QString& alt, const QString& neu)
{
    const Umbenennung frage = umbenennung(ordner_, alt, neu);
    // Where rounds would be lost, the default answer is no, so a hasty Enter doesn't give the
    // consent.
    return message::ask(this, {.text = frage.frage, .title = "ACHTUNG:", .icon = message::question},
                        frage.verliert_runden ? message::Default::no : message::Default::yes);
}

void ClassMergeWindow::save()
{
    // The fields run in step with klassen_. If "Jungen 18" and "Jungen 19" both have "Jungen 19"
    // as the new code, only the first differs from its old one, so there is one question and one
    // renaming.
    for (int row = 0; auto& klasse : klassen_) {
        const QString neu = new_codes_[row++]->text().trimmed();
        if (neu != klasse.ak && confirm(klasse.ak, neu)) {
            klasse_umbenennen(ordner_, klasse.ak, neu);
            // Counts as saved, should a later row fail.
            klasse.ak = neu;
        }
    }
    // Reading the table again also puts the old code back into a field whose change was declined.
    ak_init();
    // Must follow ak_init, which selects row 0 and thereby draws the focus to its field.
    end_->setFocus();
    save_->setEnabled(false);
}

void ClassMergeWindow::finish()
{
    Ak_Anz_neu_zaehlen(ordner_, Zaehlanlass::zusammenlegen);
    accept();
}
