/*
 * Builds two help windows whose pictures are grabbed from live widgets, so they follow the look of
 * the real ones. Invented games fill a results grid or a set-entry pop-up, which is rendered to a
 * pixmap without being shown. For the pop-up, lines are drawn from chosen controls to the
 * picture's right edge, where the explaining text is laid out beside it. Both windows end in
 * `show_with_button`, which runs them modally.
 */
#include "results_entry/ui/help_windows.h"

#include "platform_adapters/ui/type_ahead.h"
#include "platform_adapters/ui/widgets.h"
#include "results_entry/ui/results_grid.h"
#include "results_entry/ui/set_entry_popup.h"

#include <QApplication>
#include <QGridLayout>
#include <QPainter>

namespace {

using HelpWindow = Window;

Spiel sample_game(int number, const QString& a, const QString& b)
{
    // The second player's number is set off by 8, so game 2 pairs numbers 2 and 10 and no number
    // occurs twice in the samples.
    return {.runde = 1, .spiel = number, .a = {number, a}, .b = {number + 8, b}};
}

Spiel finished_sample_game()
{
    // A wins 3:1. As entry text these are the sets 8,-7,12,9, the same that the explanations in
    // `show_set_entry_help` use, so the two must be changed together.
    const Satz saetze[] = {{11, 8}, {7, 11}, {14, 12}, {11, 9}};
    return mit_saetzen(sample_game(1, "Adler Anna", "Birke Jörg"), saetze);
}

QLabel* make_screenshot(const QString& name, const QPixmap& pixmap)
{
    auto* label = named<QLabel>(name);
    label->setPixmap(pixmap);
    return label;
}

/// A line from a control to the right edge of the picture, where its text stands.
struct Pointer {
    QString control;
    int rise = 0; ///< How far it goes up first, to pass between other controls.
};

QPixmap with_pointers(QWidget& part, std::initializer_list<Pointer> pointers)
{
    // Extra width to the right of the part, so that the lines run on beyond it towards the text.
    constexpr int line_room = 36;
    const QPixmap shot = part.grab();
    // The size is in device pixels and the ratio is set afterwards, so the drawing below uses the
    // widget's own coordinates. At a ratio of 2, a part 300 wide gives 672 pixels, drawn on as
    // 336.
    QPixmap pixmap((part.size() + QSize(line_room, 0)) * shot.devicePixelRatio());
    pixmap.setDevicePixelRatio(shot.devicePixelRatio());
    // A new pixmap has undefined content, and the strip on the right isn't covered by the shot.
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.drawPixmap(0, 0, shot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour::blue, 1.5));
    painter.setBrush(colour::blue);
    for (const Pointer& pointer : pointers) {
        // The name must belong to a widget inside this part, since the result is used at once.
        // Renaming a control in the pop-up means renaming it in the pointers too.
        const auto* control = part.findChild<QWidget*>(pointer.control);
        // The line starts at the middle of the control's right edge, converted to the part's
        // coordinates because the control may be nested deeper.
        const QPointF start = control->mapTo(&part, QPoint(control->width(), control->height() / 2));
        painter.drawEllipse(start, 2.5, 2.5);
        // With a rise of 21 the line first goes up 21 and then right; with 0 the corner is the
        // start and a single straight line remains.
        const QPointF corner = start - QPointF(0, pointer.rise);
        painter.drawLine(start, corner);
        painter.drawLine(corner, QPointF(part.width() + line_room, corner.y()));
    }
    return pixmap;
}

void show_with_button(HelpWindow& window, QLayout* content, const QString& caption)
{
    auto* end = new Button("Cmd_Beenden", caption);
    on_click(end, &window, &QDialog::accept);
    set_content(&window, column({content, row({Stretch(), end})}));
    // The window takes the size its content asks for and can't be resized, so the picture and its
    // texts stay in line.
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    end->setFocus();
    // Blocks until the window is closed, which lets the callers keep the window as a local
    // variable.
    window.exec();
}

} // namespace

void show_mouse_entry_help(QWidget* parent)
{
    // One game with sets and one without, so the picture shows a row in either state.
    const Spiel games[] = {finished_sample_game(), sample_game(2, "Dachs Cleo", "Esche Emil")};
    ResultsGrid sample({});
    sample.show_games(games, 3);
    sample.resize(620, 78);

    const auto explained = [](const QString& box, const QString& text) {
        // The box's name serves as the name of the picture widget, as the picture and as part of
        // the label's name.
        return row({make_picture(box, box), {make_label("Lbl_" + box, text), 1}});
    };
    HelpWindow window("FORM_INFO_ERG_EINGABE", "Ergebniseingabe per Maus.", Window::Frame::with_close_box,
                      parent);
    show_with_button(
        window,
        column(
            {make_screenshot("Image1", sample.grab()),
             explained("box_rot", "Click auf das rote Kästchen: die Einzelsätze eingeben."),
             explained("box_blau", "Click auf das blaue Kästchen: das Ergebnis ändern."),
             make_label("Lbl_Scanner", "Mit dem Bar-Code Scanner wird die Eingabe automatisch aufgerufen.")}),
        "Beenden");
}

void show_set_entry_help(QWidget* parent)
{
    SetEntryPopup sample(finished_sample_game(), {}, {}, nullptr);
    sample.grab(); // Lays it out.
    // The pop-up is pictured in two halves, so that each explanation can stand in the grid row of
    // the half it belongs to.
    const QPixmap upper =
        with_pointers(*sample.findChild<QWidget*>("Cont_oben"), {{"Gewinner_a", 21}, {"Chk_Tauschen_EA"}});
    const QPixmap lower = with_pointers(*sample.findChild<QWidget*>("Cont_unten"), {{"Cmd_3"}});

    QLabel* swap = make_paragraph("Lbl_Tauschen",
                                  "Ist das Häkchen gesetzt, wechseln mit dem Gewinner auch die Einzelsätze:\n"
                                  "aus  8,-7,12,9  wird  -8,7,-12,-9");
    QLabel* mouse =
        make_paragraph("Lbl_Maus", "Eingegeben werden die Punkte des Satz-Verlierers.\n\n"
                                   "Linke Maustaste: positiver Satz, 8 ist 11:8.\n"
                                   "Rechte Maustaste: negativer Satz, -7 ist 7:11.\n\n"
                                   "Links 8, rechts 7, links 1, links 2, links 9\nergibt  8,-7,12,9\n\n"
                                   "Das Komma wird automatisch gesetzt, außer nach einer 1.");
    mouse->setFixedWidth(330);
    auto* grid = new QGridLayout;
    grid->addWidget(make_screenshot("eergebn_oben", upper), 0, 0);
    grid->addLayout(column({Stretch(), make_label("Lbl_Wechsel", "Wechsel des Gewinners !", Role::heading),
                            Stretch(), swap}),
                    0, 1);
    grid->addWidget(make_screenshot("eergebn_unten", lower), 1, 0);
    grid->addWidget(mouse, 1, 1);

    HelpWindow window("Form_Info", "Erklärung Einzelsatz-Eingabe mit der Maus.",
                      Window::Frame::with_close_box, parent);
    // Staying on top would also cover other programs, so the window closes itself when the
    // application is no longer active. A focus change that `type_ahead` reports as under way is
    // excepted.
    window.setWindowFlag(Qt::WindowStaysOnTopHint);
    // The window is the connection's context, so the connection ends with it and the captured
    // reference isn't used afterwards.
    QObject::connect(qApp, &QApplication::applicationStateChanged, &window, [&](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive && !type_ahead::focus_is_moving())
            window.reject();
    });
    show_with_button(window, grid, "BEENDEN");
}
