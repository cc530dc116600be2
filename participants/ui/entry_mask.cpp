/*
 * Holds the input fields for one participant and passes the user's wishes on as signals, without
 * storing anything itself. neu_clear_inp and load fill the fields and set the mode; both go
 * through show_entry and show_mode, which keep fields, buttons and mode text in agreement. Typing
 * or choosing a value colours the save button, and pressing it checks number and name before
 * store_requested goes out. The receiver can then fetch the values with entry(). Start numbers are
 * proposed by nummern_ from the list's full set of participants, whatever its filter.
 */
#include "participants/ui/entry_mask.h"

#include "participants/eingabe.h"
#include "participants/teilnehmerliste.h"
#include "participants/ui/field_drop_down.h"
#include "platform_adapters/text.h"
#include "platform_adapters/ui/text_field.h"
#include "platform_adapters/ui/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>

namespace {

constexpr int lfd_nr_width = 3;
constexpr int counter_width = 4;
const QString no_number_free = "Keine Lfd-Nr mehr frei !!!";

/// A click leaves the focus in the field that is being typed.
QCheckBox* make_check_box(const QString& name, const QString& caption, const QString& tooltip)
{
    auto* box = with_tooltip(named<QCheckBox>(name, caption), tooltip);
    box->setFocusPolicy(Qt::TabFocus);
    // show_mode hides two of the boxes in change mode; the room they keep stops the fields beside
    // them from shifting.
    keep_room_when_hidden(box);
    return box;
}

} // namespace

// The mask keeps references to both arguments and reads them whenever a drop-down list or a
// proposal needs values, so they must outlive it.
EntryMask::EntryMask(const Arbeitsordner& ordner, const Teilnehmerliste& liste)
    : ordner_(ordner), liste_(liste), lfd_nr_(new TextField("in_lfdnr", lfd_nr_width)),
      name_(new TextField("in_name", Teilnehmer::name_width, Capitals::first)),
      verein_(new TextField("in_verein", Teilnehmer::verein_width, Capitals::first)),
      ak_(new TextField("in_altersklasse", Teilnehmer::ak_width, Capitals::first)),
      ttr_(with_tooltip(new TextField("cTTR", Teilnehmer::ttr_width, Capitals::all),
                        "TTR-Wert aus externer Datei (Click-tt). ")),
      geb_jahr_(new TextField("cGeb_Jahr", Teilnehmer::geb_jahr_width, Capitals::all)),
      keep_club_(make_check_box("Check_Verein", "ü.E.", "letzter Eintrag übernehmen (Verein).")),
      keep_class_(make_check_box("Check_Alterskl", "ü.E.", "letzter  Eintrag übernehmen (Altersklasse).")),
      all_classes_(make_check_box("Check_alle_Ak", "Gesamt Auswahl",
                                  "Sollen alle verfügbaren Altersklassen zur Auswahl stehen.")),
      new_toggle_(
          new Button("Check_Neu", "&Neu",
                     {.tooltip = "Eingabe eines neues Spielers", .role = Role::primary, .toggle = true})),
      save_(new Button("Cmd_ok", "Eingabe  oder  Änderung            über- nehmen!",
                       {.tooltip = "Achtung: Keine Änderung in Spielfolgeablauf erstellten Gruppen. ",
                        .wrap_width = 180,
                        .role = Role::primary})),
      mode_(make_label("Modus_txt", {}, Role::heading)), recno_(make_label("Recno_akt", {}, Role::hint)),
      record_count_(make_label("in_Anzahl", {}, Role::hint))
{
    setObjectName("in_Container");
    set_role(this, Role::panel);
    setLayout(column({make_fields(), make_footer()}));
    layout()->setContentsMargins(QMargins() + spacing::gap);
    // The save button follows straight after the last field, so that a participant can be typed
    // and saved without passing the check boxes. The number field is absent because it takes no
    // focus.
    set_tab_order(
        {name_, verein_, ak_, ttr_, geb_jahr_, save_, all_classes_, keep_club_, keep_class_, new_toggle_});

    connect_fields();
    connect_take_over(keep_club_, verein_, &Teilnehmer::verein);
    connect_take_over(keep_class_, ak_, &Teilnehmer::ak);
    on_click(new_toggle_, this, &EntryMask::switch_mode);
    on_click(save_, this, &EntryMask::request_store);
}

QLayout* EntryMask::make_fields()
{
    // Each pair becomes one column of the grid, with the heading in row 0 and the field below it
    // in row 1.
    const std::pair<QLayout*, QWidget*> places[] = {
        {row({make_label("Lbl_LfdNr", "Lfd.Nr.")}), make_number_field()},
        {row({make_label("Lbl_Name", "Name")}), name_},
        {row({{make_label("Lbl_Verein", "Verein"), 1}, keep_club_}), make_club_field()},
        {row({{make_label("Lbl_Alterskl", "Alters- klasse"), 1}, keep_class_}), make_class_field()},
        {row({make_label("Lbl_TTR", "TTR:")}), ttr_},
        {row({make_label("Lbl_Geb_Jahr", "geb.Jahr:")}), geb_jahr_},
    };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(spacing::gap);
    grid->setVerticalSpacing(2);
    for (int place = 0; const auto& [heading, field] : places) {
        grid->addLayout(heading, 0, place);
        // The column is counted up only here, after the heading has used it, so both land in the
        // same one.
        grid->addWidget(field, 1, place++);
    }
    return grid;
}

QLayout* EntryMask::make_footer()
{
    auto* counters = row({make_label("Lbl_Recno", "RecNo:", Role::hint), recno_,
                          make_label("Lbl_Anzahl", "/Anz:", Role::hint), record_count_, Stretch()});
    auto* state = column({mode_, counters});
    state->setSpacing(0);
    new_toggle_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    new_toggle_->setMinimumWidth(72);
    return row({new_toggle_, {state, 1}, all_classes_, save_});
}

QWidget* EntryMask::make_number_field()
{
    // The number can't be typed into the field itself. It changes through show_number, be it for a
    // loaded participant, a proposal or a choice from the list.
    lfd_nr_->setReadOnly(true);
    lfd_nr_->setFocusPolicy(Qt::NoFocus);
    lfd_nr_->setAlignment(Qt::AlignRight);
    // The pointer is null until this point and show_mode uses it without a check, so the fields
    // must be built before a mode is shown.
    free_numbers_ =
        new FieldDropDown("Combo_nr", {.tooltip = "Autom. LfdNr. Vergabe, oder Auswahl aus Liste.",
                                       .visible_entries = 12,
                                       .entries = [this] { return free_numbers(); },
                                       .field = lfd_nr_,
                                       .home = name_,
                                       .takes_typed_text = true});
    on(free_numbers_, &FieldDropDown::chosen, this, &EntryMask::choose_number);
    return free_numbers_->with_field("LFDNR1");
}

QWidget* EntryMask::make_club_field()
{
    // Handed over as a function, so the clubs come from the list as it stands when they are asked
    // for, not as it was when the mask was built.
    const auto entries = [this] { return vorkommende_werte(liste_.alle(), &Teilnehmer::verein); };
    auto* clubs = new FieldDropDown(
        "in_verein_cb", {.tooltip = "Verein:", .visible_entries = 18, .entries = entries, .field = verein_});
    on(clubs, &FieldDropDown::chosen, this, [this](const QString& entry) {
        verein_->show_stored(entry);
        // textEdited reports only what the user types, so a value chosen from the list has to be
        // marked as an edit here.
        show_edited(true);
    });
    return clubs->with_field("VEREIN1");
}

QWidget* EntryMask::make_class_field()
{
    const auto entries = [this] { return class_codes(); };
    auto* classes = new FieldDropDown(
        "in_alterskl_cb",
        {.tooltip = "Altersklasse", .visible_entries = 20, .entries = entries, .field = ak_});
    on(classes, &FieldDropDown::chosen, this, &EntryMask::choose_class);
    return classes->with_field("ALTERSKL1");
}

void EntryMask::connect_fields()
{
    for (TextField* field : {name_, verein_, ak_, ttr_, geb_jahr_}) {
        connect(field, &QLineEdit::textEdited, this, [this] { show_edited(true); });
        // Enter works like the Tab key and follows the tab order: from the name it leads to the
        // club.
        connect(field, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    }
    for (TextField* field : {name_, verein_, ak_}) {
        connect(field, &QLineEdit::textEdited, this, [field](const QString& text) {
            // The beep comes with the character that fills the field, as a warning before the next
            // one is refused. Blanks at either end don't count towards the length.
            if (text.trimmed().size() == field->maxLength())
                QApplication::beep();
        });
    }
}

void EntryMask::connect_take_over(QCheckBox* box, TextField* field, QString Teilnehmer::*member)
{
    // Ticking the box copies the value at once, and neu_clear_inp looks at the box again for each
    // new entry. Unticking leaves the text in the field. clicked, unlike toggled, answers only to
    // the user and not to setChecked.
    connect(box, &QCheckBox::clicked, this, [this, field, member](bool ticked) {
        if (ticked && liste_.aktuell())
            field->show_stored(liste_.aktuell()->*member);
    });
}

// The texts are passed on as they stand in the fields, untrimmed. A number field without a valid
// number yields 0, which request_store turns down.
Eingabepuffer EntryMask::entry() const
{
    return {.name = name_->text(),
            .verein = verein_->text(),
            .ak = ak_->text(),
            .lfd_nr = lfd_nr_->text().toInt(),
            .ttr = ttr_->text(),
            .geb_jahr = geb_jahr_->text()};
}

void EntryMask::neu_clear_inp()
{
    const Teilnehmer* last = liste_.aktuell();
    // This also overwrites the number field, so propose_number has to come later. What is taken
    // over from the current participant doesn't count as an edit, since show_entry ends by
    // clearing the mark.
    show_entry({.verein = last && keep_club_->isChecked() ? last->verein : QString(),
                .ak = last && keep_class_->isChecked() ? last->ak : QString()});
    show_mode(true);
    propose_number();
    focus_name();
}

void EntryMask::load(const Teilnehmer& teilnehmer)
{
    show_entry(teilnehmer);
    show_mode(false);
    recno_->setText(right_aligned(teilnehmer.recno, counter_width));
}

void EntryMask::note_stored_as_new(const Teilnehmer& teilnehmer)
{
    // nummern_ makes the next proposal, so it is told which number has been used. The fields stay
    // as they are until neu_clear_inp or load fills them again.
    nummern_.gespeichert(teilnehmer.lfd_nr);
    recno_->setText(right_aligned(teilnehmer.recno, counter_width));
}

void EntryMask::show_record_count()
{
    // Counts the whole table, so a filter on the list doesn't change the figure.
    record_count_->setText(right_aligned(static_cast<int>(liste_.alle().size()), counter_width));
}

void EntryMask::focus_name()
{
    // With the Tab key as the reason, a line edit selects its whole text, so typing replaces the
    // old name.
    name_->setFocus(Qt::TabFocusReason);
}

QStringList EntryMask::free_numbers() const
{
    QStringList entries;
    for (const int nummer : freie_lfd_nr(liste_.alle()))
        entries += right_aligned(nummer, lfd_nr_width);
    return entries;
}

QStringList EntryMask::class_codes() const
{
    // Normally only the classes that occur among the participants are offered; the ticked box
    // brings in the whole code table.
    if (!all_classes_->isChecked())
        return vorkommende_werte(liste_.alle(), &Teilnehmer::ak);
    QStringList codes;
    for (const AkXcode& zeile : ordner_.ak_xcode())
        codes += zeile.ak;
    return codes;
}

void EntryMask::choose_number(const QString& entry)
{
    // The field shows what nummern_ gives back, which needn't be the entry itself. A typed text
    // that is no number goes in as 0.
    show_number(nummern_.waehlen(liste_.alle(), entry.toInt()));
}

void EntryMask::choose_class(const QString& entry)
{
    // This entry is a marker and not a class: choosing it brings up a notice and leaves the field
    // alone.
    if (entry == byttv_marke) {
        message::show(this, {.text = byttv_hinweis});
    } else if (entry != ak_->text().trimmed()) {
        ak_->show_stored(entry);
        show_edited(true);
    }
}

void EntryMask::propose_number()
{
    constexpr int note_ms = 2000, rows_below_pointer = 5;
    const int nummer = nummern_.vorschlagen(liste_.alle());
    // The field receives the result even when it is keine_frei; the note tells the user at once,
    // before a name has been typed.
    show_number(nummer);
    if (nummer == Nummernvergabe::keine_frei)
        message::note_at_pointer(this, no_number_free, note_ms, rows_below_pointer);
}

/// The toggle only asks: without a participant to load, new mode goes on.
void EntryMask::switch_mode()
{
    // The click has already flipped the button, so it is set back to the mode in force. It flips
    // for good in show_mode, once the receiver of the signal calls neu_clear_inp or load.
    new_toggle_->setChecked(new_mode_);
    if (new_mode_)
        emit change_mode_requested();
    else
        emit new_mode_requested();
}

void EntryMask::request_store()
{
    show_edited(false);
    const Eingabepuffer eingabe = entry();
    // The number is checked before the name, and the first failure ends the attempt, so the user
    // gets one message at a time.
    if (eingabe.lfd_nr == 0)
        message::show(this, {.text = "Fehler wegen Lfdnr = 0.\n\nSpeichern abgebrochen !"});
    else if (eingabe.lfd_nr < 0)
        message::show(this, {.text = no_number_free});
    else if (eingabe.name.trimmed().isEmpty())
        refuse_empty_name();
    else
        emit store_requested();
}

/// An empty name stores nothing. Where the name was typed in letters that the tables can't hold, the field
/// stays empty, so the desk is told why.
void EntryMask::refuse_empty_name()
{
    // If the field is empty simply because nothing was typed, no message appears and the focus
    // just returns to the name.
    if (const QString lost = name_->unstorable(); !lost.isEmpty()) {
        message::show(this, {"Es wurde nichts gespeichert: Der Name ist leer !\n\n"
                             "Die Zeichen \"" +
                                 lost +
                                 "\" gibt es im Zeichensatz der Turnier-Dateien nicht.\n"
                                 "Bitte den Namen in lateinischen Buchstaben eingeben.",
                             "INFO:", message::exclamation});
    }
    focus_name();
}

void EntryMask::show_entry(const Teilnehmer& teilnehmer)
{
    show_number(teilnehmer.lfd_nr);
    name_->show_stored(teilnehmer.name);
    verein_->show_stored(teilnehmer.verein);
    ak_->show_stored(teilnehmer.ak);
    ttr_->show_stored(teilnehmer.ttr);
    geb_jahr_->show_stored(teilnehmer.geb_jahr);
    show_edited(false);
}

void EntryMask::show_number(int lfd_nr)
{
    lfd_nr_->setText(QString::number(lfd_nr));
}

void EntryMask::show_mode(bool new_mode)
{
    new_mode_ = new_mode;
    // setChecked doesn't count as a click, so this doesn't lead back into switch_mode.
    new_toggle_->setChecked(new_mode);
    mode_->setText(new_mode ? "Modus:  Neueingabe" : "Modus: ->Ändern");
    // An existing participant keeps the number and has nothing to take over, so these parts appear
    // only in new mode. The list type is spelled out because the pointers are of different
    // classes.
    for (QWidget* part : std::initializer_list<QWidget*>{free_numbers_, keep_club_, keep_class_})
        part->setVisible(new_mode);
}

void EntryMask::show_edited(bool edited)
{
    // Only the colour changes; the button can be pressed in either state.
    set_ink(save_, edited ? Ink::red : Ink::blue);
}
