/*
 * Shows the instructions for printing certificates as a mail merge in Word. The text is built once
 * as a column of topics, placed in a scroll area and closed with a single button. It is fixed
 * except for the name and the folder of the data file, so the dialog reads and changes no
 * tournament data.
 */
#include "exports/ui/certificate_help.h"

#include "exports/urkunden.h"
#include "platform_adapters/ui/widgets.h"

#include <QDir>
#include <QScrollArea>

namespace {

// The paragraph gets `name` itself and the heading the same name with "_Titel" added, so each
// topic needs a name of its own.
QLayout* make_topic(const QString& name, const QString& heading, const QString& text)
{
    QBoxLayout* topic =
        column({make_label(name + "_Titel", heading, Role::heading), make_paragraph(name, text)});
    // Applies between a heading and its paragraph only; the distance between topics is set in
    // `make_text`.
    topic->setSpacing(spacing::gap / 2);
    return topic;
}

// `folder` must be the one that the export writes to, since the second step of the instructions
// sends the reader there.
QWidget* make_text(const QString& folder)
{
    // The file name comes from `urkunden_datei`, the constant that the export uses too, so both
    // stay in step. The closing stretch takes up spare height and keeps the topics together at the
    // top.
    QBoxLayout* topics = column({
        row({{column({make_label("Lbl_Titel", "Urkunden als Serienbrief drucken", Role::title),
                      make_paragraph(
                          "Lbl_Word",
                          "Die Urkunden werden in WORD als Serienbrief gedruckt. Dieses Programm liefert "
                          "dazu Platz, Name und Verein der gewählten Disziplin.\n\n"
                          "Je nach WORD-Version sehen die Menüs etwas anders aus."),
                      Stretch()}),
              1},
             make_picture("top16_02", "top16_02")}),
        make_topic(
            "Lbl_Kurznamen", "Gekürzte Namen",
            "Bei Teilnehmern, die nicht aus einer Click-TT Datei stammen, kommen Name und Verein gekürzt an. "
            "Bitte in WORD in der Vorschau der Ergebnisse von Hand ergänzen."),
        make_topic("Lbl_Neu", "Einen neuen Serienbrief einrichten",
                   "1.  Unter \"Sendungen\": \"Empfänger auswählen\", dann \"Vorhandene Liste verwenden\".\n"
                   "2.  Die Datei  " +
                       urkunden_datei + "  öffnen. Sie liegt im Verzeichnis\n      " +
                       QDir::toNativeSeparators(folder) +
                       "\n"
                       "3.  Mit \"Seriendruckfeld einfügen\" die Felder Platz, Name und Verein setzen.\n"
                       "4.  Mit \"Vorschau Ergebnisse\" die Urkunden prüfen.\n"
                       "5.  Mit \"Fertig stellen und zusammenführen\" drucken."),
        make_topic("Lbl_Wieder", "Für jede weitere Disziplin",
                   "Ist das Dokument einmal eingerichtet, genügen Vorschau und Drucken."),
        make_topic(
            "Lbl_Rand", "Seitenrand",
            "Mit einem oberen Seitenrand von etwa 17 bis 19 cm beginnt der Druck auf der Urkunde in der "
            "richtigen Höhe. Bitte vorher ausprobieren."),
        Stretch(),
    });
    topics->setSpacing(spacing::margin);
    // Has no parent yet; the scroll area becomes its owner in `setWidget`.
    auto* text = new QWidget;
    set_content(text, topics);
    return text;
}

} // namespace

CertificateHelp::CertificateHelp(const QString& folder, QWidget* parent)
    : Window("Info_Urkunden_Serienbrief_", "Info zum Serienbrief drucken (WORD)", Frame::with_close_box,
             parent)
{
    auto* scroller = new QScrollArea;
    scroller->setWidget(make_text(folder));
    // Lets the text follow the width of the window. Without it the widget would keep its own size
    // when the window changes.
    scroller->setWidgetResizable(true);
    // With the bar always there, the width left for the text doesn't jump when the text becomes
    // too long for the window.
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* end = new Button("Cmd_Ende", "Info Ende", {.picture = "exit"});
    on_click(end, this, &QDialog::accept);
    set_content(this, column({{scroller, 1}, row({Stretch(), end})}));
    fit_to_screen({760, 600});
    // Puts the focus on the closing button instead of in the scroll area.
    end->setFocus();
}
