/*
 * Offers classes and Orv groups in two boxes and has an upload written from what the user moved to
 * the chosen side. aufruf_click_tt fills the boxes, and choice turns the chosen rows back into an
 * UploadAuswahl when the write button is clicked. The rows are plain texts, so the order of their
 * cells ties filling, columns and reading together. Update and end leave the page as signals.
 */
#include "clicktt_exchange/ui/upload_page.h"

#include "clicktt_exchange/ui/check_lists.h"
#include "clicktt_exchange/ui/clicktt_help.h"
#include "clicktt_exchange/ui/download_dialogs.h"
#include "clicktt_exchange/ui/upload_dialogs.h"
#include "clicktt_exchange/upload_quellen.h"
#include "platform_adapters/text.h"
#include "platform_adapters/ui/menu_button.h"
#include "platform_adapters/ui/two_list_box.h"
#include "platform_adapters/ui/widgets.h"
#include "platform_adapters/wall_clock.h"

namespace {

// Positions in a class row. They must match offered_columns of classes_ and the order in which
// aufruf_click_tt builds the cells; group rows have number and mark the other way round.
enum ClassCell { code_cell, mark_cell, round_cell };

const ListColumn mark_column{.characters = 1};
const ListColumn number_column{.characters = 2, .alignment = Qt::AlignRight};

QString mark_of(Erfassung erfassung)
{
    // Every state other than vollstaendig gets an empty cell, which keeps the columns in place.
    return erfassung == Erfassung::vollstaendig ? "^" : "";
}

TwoListBox* make_box(const QString& name, TwoListBox::Options options, const QString& offered_tooltip)
{
    // options is a copy, so the tooltip shared by both boxes can be added here without touching
    // the caller's value.
    options.offered_heading_tooltip =
        " ^ = alle Ergebnisse eingetragen. (Fehlt dieses Endezeichen, fehlen Ergebnisse, "
        "oder ein nicht vorhandener Spieler wurde nicht gesperrt.)";
    auto* box = new TwoListBox(name, options);
    box->offered_list()->setToolTip(offered_tooltip);
    box->chosen_list()->setToolTip("DblClick zum entfernen.");
    return box;
}

QWidget* framed(TwoListBox* box, const QString& heading, const QString& tooltip)
{
    QLabel* label = with_tooltip(make_label("Lbl_" + heading, heading, Role::title), tooltip);
    label->setAlignment(Qt::AlignTop);
    // The same width for both labels lets the two boxes begin at the same left edge.
    label->setFixedWidth(52);
    return make_panel("Cont_" + heading, row({label, {box, 1}}));
}

} // namespace

UploadPage::UploadPage(const Arbeitsordner& ordner)
    : ordner_(ordner), classes_(make_box("Cont_Disziplin",
                                         {.offered_columns = {{}, mark_column, number_column},
                                          .chosen_columns = {{}, mark_column},
                                          .one_row_at_a_time = true},
                                         "DblClick für Übernahme.")),
      groups_(make_box(
          "Cont_Gruppe",
          {.offered_columns = {{}, number_column, mark_column}, .chosen_columns = {{}, number_column}},
          "Falls zusätzlich noch das Orv-Ptrogramm in Betrieb ist, können hier die Orv-Gruppen mit nach "
          "Click-tt übertragen werden !  ( Orv sollte im selben Verzeichnis sein, oder das Backup des "
          "Orv wird  in dieses Verzeichnis kopiert !)")),
      open_games_hint_(
          make_paragraph("Info_fehl_Ergebn",
                         "Diszipline ohne dieses Endezeichen \"^\"'  Ursache:  Endweder nicht alle "
                         "Ergebnisse eingegeben oder es wurde vergessen einen fehlenden Spieler zu sperren.",
                         Role::notice))
{
    setObjectName("Page2");
    QLabel* title = make_label("Label5", "Click-TT  Upload erstellen", Role::title);
    title->setToolTip(
        "Ergebnisse zum Einspielen in Click-tt aufbereiten. (Nur für kombiniertes Orv / KO Turnier.  "
        "Bei einem  Orv-Turnier alleine Upload im Hauptprogramm unter Sonstiges.)");
    // Stays hidden until aufruf_click_tt finds open games.
    open_games_hint_->hide();

    auto* content = row({{make_choice(), 1}, make_actions()});
    content->setSpacing(spacing::margin);
    Button* help = make_clicktt_help_button("Image1");
    set_content(this, column({make_panel("Cont_Titel", row({title, Stretch(), help})), {content, 1}}));
    // Comes after set_content because findChild sees the end button only once it is a descendant
    // of the page, and Qt wants both widgets in the same window. Tab then goes from the end button
    // to the help button.
    QWidget::setTabOrder(findChild<Button*>("Cmd_Beenden"), help);
}

QLayout* UploadPage::make_choice()
{
    return column(
        {{framed(classes_, "CH", "TT-Turnier nach 'Schweizer System'  (Morvit)"), 3},
         open_games_hint_,
         {framed(
              groups_, "Orv",
              "normale Orv-Gruppen. (dazu: 'tt_ausw.dbf' und die Gruppen in dieses Verzeichnis kopieren !)"),
          2}});
}

QLayout* UploadPage::make_actions()
{
    auto* write =
        make_menu_button("Cmd_XML_erstellen", "XML- Datei erstellen", "upload2",
                         "Die CLICK-TT  Export-Datei wird erzeugt.  ( Mit den Ergebnissen aus den Gruppen "
                         "vom  Orv und  den Einzel u. Doppel Disziplinen aus dem KO Programm.)");
    Button* update = make_update_button(220);
    auto* end = new Button("Cmd_Beenden", "BEENDEN", {.picture = "exit"});
    auto* end_group = named<QWidget>("Cmd_Group1");
    end_group->setLayout(row({end}));

    // choice() is called inside the lambda, so it reads the boxes at the time of the click and not
    // when the page is built.
    on_click(write, this, [this] { xml_erstellen(window(), ordner_, choice()); });
    on_click(update, this, &UploadPage::update_requested);
    on_click(end, this, &UploadPage::finished);
    return column({write, make_check_list_buttons(ordner_), Stretch(), update, end_group});
}

void UploadPage::info_aktualisieren()
{
    // A download that isn't older than today ends this without a message.
    if (!download_ist_aelter(ordner_, wall_clock::today()))
        return;
    message::show(
        window(),
        {"Wurde im  'CH-Turnier'  die Aktualisierung der Click-tt Daten schon erledigt ? \n\n\n\n"
         "Bei Änderungen im Click-tt wird eine neue PLAYER-Nr vergeben.\n"
         "Diese muß mit dem UPLOAD übereinstimmen. Ein neuer 'XML-Teilnehmer-DOWNLOAD' bewirkt eine "
         "neue TurnierNr. auch die muß übereinstimmen !",
         "INFO:", message::exclamation});
}

void UploadPage::aufruf_click_tt()
{
    bool games_open = false;
    std::vector<QStringList> classes;
    for (const UploadKlasse& klasse : bGruppe1(ordner_)) {
        classes.push_back({klasse.ak, mark_of(klasse.erfassung), right_aligned(klasse.akt_runde, 2)});
        // Collects over the classes and then goes on over the groups, so a single open entry in
        // either is enough for the hint.
        games_open |= klasse.erfassung == Erfassung::offen;
    }
    classes_->offer(std::move(classes));
    classes_->offered_list()->set_current_row(0);
    classes_->offered_list()->setFocus();
    // Set here already from the classes alone, so the hint is right for them even if reading the
    // groups fails.
    open_games_hint_->setVisible(games_open);

    // Last, so that a damaged table of the other program doesn't keep our classes from being offered.
    std::vector<QStringList> groups;
    for (const OrvGruppe& gruppe : orv_gruppen(ordner_)) {
        groups.push_back({gruppe.gruppe, right_aligned(gruppe.gr_sys, 2), mark_of(gruppe.erfassung)});
        games_open |= gruppe.erfassung == Erfassung::offen;
    }
    groups_->offer(std::move(groups));
    // Set again with the groups included: if all classes are complete but one group is open, the
    // hint appears only now.
    open_games_hint_->setVisible(games_open);
}

UploadAuswahl UploadPage::choice() const
{
    UploadAuswahl choice;
    // round_cell is the third cell, though the chosen list has just two columns, so chosen() has
    // to return the row as it was offered. The round is read back from its aligned text; toInt
    // skips leading blanks.
    for (const QStringList& cells : classes_->chosen())
        choice.klassen.push_back({cells[code_cell], cells[round_cell].toInt()});
    // The first cell, the group's name, is all that the upload needs from a group row.
    for (const QStringList& cells : groups_->chosen())
        choice.orv_gruppen += cells.first();
    return choice;
}
