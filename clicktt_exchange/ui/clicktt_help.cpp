/*
 * Shows a modal help window with three fixed topics on the exchange with click-TT, opened by a
 * small picture button. The button builds the window anew at each click, and the window lives on
 * the stack until it is closed. It closes by its button or as soon as it loses activation.
 */
#include "clicktt_exchange/ui/clicktt_help.h"

#include "platform_adapters/ui/widgets.h"
#include "platform_adapters/ui/window.h"

namespace {

// The widget names are derived from one word: "Download" gives Cont_Download, Lbl_Download and
// Lbl_Download_Text. The stretch at the end takes up spare height, so the text stays below its
// heading.
QWidget* make_topic(const QString& name, const QString& heading, const QString& text)
{
    return make_panel("Cont_" + name, column({make_label("Lbl_" + name, heading, Role::heading),
                                              make_paragraph("Lbl_" + name + "_Text", text), Stretch()}));
}

QLayout* make_topics()
{
    QWidget* download = make_topic(
        "Download", "Teilnehmer aus Click-tt holen",
        "Die Teilnehmer-Datei des Turniers in Click-tt öffnen und mit \"Speichern unter\" des Browsers sichern.\n\n"
        "Entsteht dabei eine HTML-Datei, den Vorgang wiederholen, bis eine XML-Datei kommt.");
    QWidget* upload = make_topic(
        "Upload", "Ergebnisse in Click-tt einspielen",
        "Der Status des Turniers muss in Click-tt auf \"veröffentlicht\" stehen, sonst wird der Upload nicht "
        "angenommen.\n\n"
        "Der Link zum Import der Ergebnisse öffnet ein Datei-Fenster. Dort die hier erstellte XML-Datei wählen und "
        "laden.");
    QWidget* failure = make_topic(
        "Fehler", "Wenn Click-tt die Ergebnisse nicht annimmt",
        "Die Teilnehmer-Datei noch einmal herunterladen, die Teilnehmer damit aktualisieren (\"Teilnehmer mit "
        "aktualisierter Click-tt Datei korrigieren.\") und die XML-Datei neu erstellen.\n\n"
        "Der Grund: Jeder Download der Teilnehmer-Datei gibt dem Turnier eine neue Nummer und nummeriert die "
        "Spieler neu. Der Upload muss zum letzten Download passen.");
    return column({row({{download, 1}, {upload, 1}}), failure});
}

void info_form_ctt(QWidget* parent)
{
    Window help("Form_Info", "Teilnehmer exportieren und Ergebnisse importieren.",
                Window::Frame::with_close_box, parent);
    auto* end = new Button("Cmd_Beenden", "BEENDEN");
    set_content(&help, column({row({Stretch(), make_picture("Image1", "click_tt1"), Stretch()}),
                               make_topics(), row({Stretch(), end})}));
    on_click(end, &help, &QDialog::accept);
    // A click into another window therefore ends the help just as the button does.
    on(&help, &Window::deactivated, &help, &QDialog::accept);

    constexpr int width = 760;
    // The height depends on how the paragraphs wrap at 760 pixels, so it can be asked for only
    // after the content is set.
    help.fit_to_screen({width, help.heightForWidth(width)});
    end->setFocus();
    help.exec();
}

} // namespace

Button* make_clicktt_help_button(const QString& name)
{
    auto* button = new Button(name, {},
                              {.tooltip = "Info über Click-tt (Import / Export / Fehlermeldungen)",
                               .picture = "help0",
                               .role = Role::compact});
    // The window is looked up at the click, since the button gets its place in a window only after
    // this function has returned it.
    on_click(button, button, [button] { info_form_ctt(button->window()); });
    return button;
}
