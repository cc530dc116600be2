/*
 * Lays out four search fields in a row and turns what happens in them into signals, searching
 * nothing itself. A field that gains the focus announces the order it belongs to. Its text goes
 * out as a search request on Return or, except for the number field, when a further character is
 * rejected.
 */
#include "participants/ui/search_bar.h"

#include "platform_adapters/ui/text_field.h"
#include "platform_adapters/ui/widgets.h"

SearchBar::SearchBar()
{
    TextField* number = make_field("SuchLfdNr", "Nr.", 4, Ordnung::lfd_nr);
    TextField* name = make_field("SuchName", "Name", Teilnehmer::name_width, Ordnung::name);
    TextField* club = make_field("SuchVerein", "Verein", Teilnehmer::verein_width, Ordnung::verein);
    TextField* ak = make_field("SuchAk", "Altersklasse", Teilnehmer::ak_width, Ordnung::ak);
    name->setToolTip("Suchfeld: Name");
    club->setToolTip("Suchfeld: Verein");
    ak->setToolTip("Suchfeld: Altersklasse");

    QLabel* label = make_label("Lbl_Suche", "&Suche:");
    label->setBuddy(name);
    setLayout(row({label, number, name, club, ak}));
}

TextField* SearchBar::make_field(const QString& name, const QString& hint, int length, Ordnung ordnung)
{
    auto* field = new TextField(name, length, Capitals::all);
    field->setPlaceholderText(hint);
    connect(field, &TextField::focus_gained, this, [this, field, ordnung] {
        // Entering a field empties all four, with one exception: the club field keeps its own text
        // when it is the one entered. The clearing is done before the signal goes out.
        for (TextField* each : findChildren<TextField*>()) {
            if (each != field || ordnung != Ordnung::verein)
                each->clear();
        }
        emit entered(ordnung);
    });

    const auto search = [this, field] { emit search_requested(field->text()); };
    connect(field, &QLineEdit::returnPressed, this, search);
    // Typing on in a full field starts the search too.
    if (ordnung != Ordnung::lfd_nr)
        connect(field, &QLineEdit::inputRejected, this, search);
    return field;
}
