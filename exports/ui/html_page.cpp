/*
 * Saves standings or game lists of the chosen classes as an HTML file and lets the user look at
 * the result. The three export buttons differ only in wording and content, so they all end in
 * `write`, which checks the selection, asks for a file name, generates the page and reports its
 * path. `preview_path_` links the two halves: `write` sets it and `preview` opens it.
 */
#include "exports/ui/html_page.h"

#include "data_store/arbeitsordner.h"
#include "exports/html_platzierung.h"
#include "exports/ui/class_choice.h"
#include "platform_adapters/failure.h"
#include "platform_adapters/ui/file_dialogs.h"
#include "platform_adapters/ui/menu_button.h"
#include "platform_adapters/ui/other_programs.h"
#include "platform_adapters/ui/widgets.h"

#include <QDir>
#include <QFileInfo>

HtmlPage::HtmlPage(const Arbeitsordner& ordner)
    : FurtherPage("Page7"), ordner_(ordner),
      classes_(new ClassChoice(ordner, "Anzahl der Teilnehmer //   ^ = alle Ergebnisse eingetragen.")),
      preview_(new Button("Cmd_Preview_Html", "HTML-Datei ansehen.", {.picture = "preview"}))
{
    auto* back = new Button("Cmd_Beenden", "Beenden und Zurück", {.picture = "exit"});
    go_back_on(back);
    set_content(this, column({make_label("Lbl_Titel", "Als HTML-Datei fürs Internet speichern ", Role::title),
                              {row({{classes_, 1}, make_buttons()}), 1},
                              row({Stretch(), back})}));
    setFocusProxy(classes_->offered_list());
}

QLayout* HtmlPage::make_buttons()
{
    auto* standings = make_menu_button("Cmd_Platz", "Platzierung der Spieler", "html");
    auto* games = make_menu_button("Cmd_Liste", "Spieleliste mit Ergebnis", "html");
    auto* sets = make_menu_button("Cmd_Tabelle", "Spieleliste m. Einzelsätzen", "html");
    on_click(standings, this, &HtmlPage::write_standings);
    on_click(games, this, [this] { write_games(HtmlListe::mit_ergebnis); });
    on_click(sets, this, [this] { write_games(HtmlListe::mit_einzelsaetzen); });
    on_click(preview_, this, &HtmlPage::preview);
    // There is nothing to look at until `write` has set a path; from then on the button stays
    // enabled.
    preview_->setEnabled(false);
    return column({Stretch(), standings, games, sets, preview_, Stretch()});
}

void HtmlPage::enter()
{
    classes_->enter();
}

void HtmlPage::write_standings()
{
    write({"keine Diszipline ausgewählt !", "ch_platzierung.html",
           "Ergebnisse als HTML-Datei fürs Internet gespeichert!"},
          [this] { return html_platzierung(ordner_, classes_->Turnier_name(), classes_->chosen_classes()); });
}

void HtmlPage::write_games(HtmlListe art)
{
    // The lambda may capture `art` by reference, because `write` calls it before returning.
    write(
        {"keine Disziplin ausgewählt !", "ch_liste.html",
         "Spiele-Liste als HTML-Datei fürs Internet gespeichert!"},
        [&] { return html_spieleliste(ordner_, classes_->Turnier_name(), classes_->chosen_classes(), art); });
}

// `content` is a function so that the page is generated only once classes are chosen and the file
// name is confirmed; cancelling costs no work.
void HtmlPage::write(const Wording& wording, const std::function<QByteArray()>& content)
{
    if (classes_->chosen().empty()) {
        message::show(this, {.text = wording.nothing_chosen, .title = "ACHTUNG:"});
        return classes_->offered_list()->setFocus();
    }
    const auto chosen = file_dialog::save(this, {.start = ordner_.path_of(wording.default_name),
                                                 .extensions = {"html", "htm"},
                                                 .name_label = "Dateiname:"});
    if (!chosen)
        return;
    const QFileInfo file(*chosen);
    // Only the file name is put in lower case, the folder keeps its spelling: `CH_Liste.HTML` is
    // saved as `ch_liste.html`.
    preview_path_ = file.dir().filePath(file.fileName().toLower());
    preview_->setEnabled(true);

    files::replace(preview_path_, content());
    message::show(this, {.text = "E R L E D I G T  !!\n\n" + wording.done + "\n\n" +
                                 QDir::toNativeSeparators(preview_path_)});
}

void HtmlPage::preview()
{
    // The file may have been moved or deleted since it was written, so its existence is checked at
    // each press.
    if (!QFileInfo::exists(preview_path_))
        throw FileError(preview_path_, "fehlt");
    if (!open_with_system(preview_path_))
        throw FileError(preview_path_, "kann nicht angezeigt werden",
                        "Ist ein Internet-Browser installiert ?");
}
