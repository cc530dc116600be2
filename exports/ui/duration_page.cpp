/*
 * Shows how many games are planned, finished and missing, and works out two end times from them:
 * one from the number of tables and the minutes per game, the other from the pace so far. `enter`
 * loads the saved plan, then the counts, then the estimates, because the estimates read both the
 * fields and `spiele_`. Edits of the start, the tables or the minutes recalculate through
 * `start_changed` and `capacity_changed`, while start and tables are saved once their editing
 * ends. The clock timer runs from `enter` to `leave`.
 */
#include "exports/ui/duration_page.h"

#include "exports/ui/duration_fields.h"
#include "platform_adapters/text.h"
#include "platform_adapters/ui/list_view.h"
#include "platform_adapters/ui/widgets.h"
#include "platform_adapters/wall_clock.h"

#include <QSpinBox>
#include <QTimer>

namespace {

// The clock shows only hours and minutes, so it may trail the real time by up to this interval:
// drawn at 10:04:59, it turns to 10:05 at about 10:05:29.
constexpr int clock_interval_ms = 30'000;

// The five number columns follow the order in which `show_counts` appends its counts after the
// class.
std::vector<ListColumn> grid_columns()
{
    std::vector<ListColumn> columns{{"Disziplin"}};
    for (const char* heading : {"Anz.Teiln.", "Runden ges", "Spiele ges.", "Spiele erl.", "Spiele feh."})
        columns.push_back({heading, 4, Qt::AlignRight});
    return columns;
}

QLabel* caption(const QString& text)
{
    return make_label({}, text);
}

/// Keeps the room of its longest text, so that its neighbours stay where they are.
QLabel* make_figure(const QString& name, const QString& longest, Role role = Role::heading)
{
    QLabel* figure = make_label(name, longest, role);
    figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Measured while the label still holds its longest text, since `clear` would shrink the size
    // hint.
    figure->setMinimumWidth(figure->sizeHint().width());
    figure->clear();
    return figure;
}

QLabel* make_day(const QString& name)
{
    QLabel* day = make_figure(name, "( 00.00.00 )");
    set_ink(day, Ink::red);
    keep_room_when_hidden(day);
    day->hide();
    return day;
}

} // namespace

DurationPage::DurationPage(const Arbeitsordner& ordner)
    : FurtherPage("Page6"), ordner_(ordner), clock_timer_(named<QTimer>("Timer1", this)),
      grid_(new ListView("Grid1", grid_columns()))
{
    auto* back = new Button("Command1", "Zurück", {.picture = "exit"});
    go_back_on(back);
    QLayout* figures = column({make_totals(), make_times(), make_table_estimate(), make_pace_estimate(),
                               Stretch(), row({Stretch(), back})});
    set_content(this, column({make_label("Lbl_Titel", "Berechnung der Turnierdauer", Role::title),
                              {row({{grid_, 1}, figures}), 1}}));
    // These pointers are null until the `make_` functions above have run, so the tab order and the
    // connections have to come after them.
    set_tab_order({start_, tables_, minutes_per_game_, back, grid_});
    setFocusProxy(start_);

    on(clock_timer_, &QTimer::timeout, this, &DurationPage::show_clock);
    // `textEdited` reports typing only, so `setText` in `show_plan` does not start a
    // recalculation.
    on(start_, &QLineEdit::textEdited, this, &DurationPage::start_changed);
    on(start_, &QLineEdit::returnPressed, this, [this] { tables_->setFocus(Qt::TabFocusReason); });
    on(start_, &TextField::focus_left, this, &DurationPage::store_plan);
    on(tables_, &QSpinBox::editingFinished, this, &DurationPage::store_plan);
    on(tables_, &QSpinBox::valueChanged, this, &DurationPage::capacity_changed);
    // The minutes per game are not part of the `Tagesplan`, so a change recalculates but saves
    // nothing.
    on(minutes_per_game_, &QDoubleSpinBox::valueChanged, this, &DurationPage::capacity_changed);
}

/// A field that still has the focus loses it only after this part of the page is gone.
DurationPage::~DurationPage()
{
    // These two are the only senders connected to `store_plan`, which would read members already
    // destroyed.
    start_->disconnect(this);
    tables_->disconnect(this);
}

QWidget* DurationPage::make_totals()
{
    all_games_ = make_figure("Lbl_gesamt", "00000");
    played_games_ = make_figure("Lbl_erledigt", "00000");
    missing_games_ = make_figure("Lbl_fehlend", "00000");
    return make_panel("Cont_Spiele", column({row({caption("Spiele gesamt:"), Stretch(), all_games_}),
                                             row({caption("Spiele erledigt:"), Stretch(), played_games_}),
                                             row({caption("Spiele fehlend:"), Stretch(), missing_games_})}));
}

QWidget* DurationPage::make_times()
{
    start_ = new StartTimeField("TBeginn");
    clock_ = new TextField("zeit_aktuell", 5);
    clock_->setReadOnly(true);
    clock_->setFocusPolicy(Qt::NoFocus);
    clock_->setAlignment(Qt::AlignCenter);
    return make_panel("Cont_Zeiten", row({caption("Turnierbeginn:"), start_, caption("Uhr"), Stretch(),
                                          caption("aktuell:"), clock_, caption("Uhr")}));
}

QWidget* DurationPage::make_table_estimate()
{
    tables_ = named<QSpinBox>("Sp_Tische");
    // At least one table, so the planned duration is never divided among none.
    tables_->setRange(1, 99);
    tables_->setValue(12);
    minutes_per_game_ = new MinutesPerGameField("Sp_Minuten");
    hours_ = make_figure("Lbl_Stunden", "00");
    minutes_ = make_figure("Lbl_Minuten", "00");
    table_end_ = {make_figure("Lbl_Ende2", "00:00", Role::title), make_day("Lbl_Stunden_txt2")};
    return make_panel(
        "Cont_Tische",
        column({row({caption("Tische:"), tables_, Stretch(), caption("Bei "), minutes_per_game_,
                     caption("Minuten pro Spiel")}),
                row({caption("Dauer"), hours_, caption("Std"), minutes_, caption("Min"), Stretch()}),
                row({caption("errechnetes Turnierende    = "), Stretch(), table_end_.day, table_end_.time,
                     caption("Uhr")})}));
}

QWidget* DurationPage::make_pace_estimate()
{
    pace_end_ = {make_figure("Lbl_Ende1", "00:00", Role::title), make_day("Lbl_Stunden_Txt")};
    pace_end_.time->setToolTip(
        "Berechnung = Spiele erledigt im Verhältnis zu den fehlenden Ergebnissen. (Tisch unabhängig)");
    average_ = make_figure("Lbl_proSpiel", "000.0");
    return make_panel("Cont_Tempo", column({row({caption("momentane durchschnittliche Spieldauer:"),
                                                 Stretch(), average_, caption("Minuten pro Spiel")}),
                                            row({caption("voraussichtliches Turnierende "), Stretch(),
                                                 pace_end_.day, pace_end_.time, caption("Uhr")})}));
}

void DurationPage::enter()
{
    if (const auto stored = tagesplan_laden(ordner_))
        show_plan(*stored);
    show_counts(tt_Dauer(ordner_));
    show_estimates();
    // The timer first fires after a full interval, so the clock is drawn once by hand.
    show_clock();
    clock_timer_->start(clock_interval_ms);
}

void DurationPage::leave()
{
    clock_timer_->stop();
}

Tagesplan DurationPage::plan() const
{
    // Read from the fields instead of the stored plan, so the estimates follow what is being typed
    // before it is saved.
    return {start_->digits(), tables_->value()};
}

void DurationPage::show_plan(const Tagesplan& plan)
{
    // `setValue` would otherwise run `capacity_changed`, which would estimate and perhaps ask for
    // the start before `enter` has refreshed the counts.
    const QSignalBlocker quiet(tables_);
    start_->setText(plan.beginn);
    tables_->setValue(plan.tische);
}

void DurationPage::store_plan()
{
    tagesplan_speichern(ordner_, plan());
}

void DurationPage::show_clock()
{
    clock_->setText(wall_clock::now().toString("hh:mm"));
}

void DurationPage::show_counts(const std::vector<Dauerzeile>& zeilen)
{
    std::vector<QStringList> rows;
    for (const Dauerzeile& zeile : zeilen) {
        // Makes a one-element list of the class, to which the counts are added in column order.
        QStringList& cells = rows.emplace_back(zeile.ak);
        for (const int count : {zeile.ak_anz, zeile.runden, zeile.geplante_spiele(), zeile.spiele.erledigt,
                                zeile.spiele.fehlend})
            cells += QString::number(count);
    }
    grid_->set_rows(std::move(rows));
    if (zeilen.empty())
        return;
    // `start_changed` and `capacity_changed` estimate from this sum without reading the games
    // again.
    spiele_ = summe(zeilen);
    all_games_->setText(right_aligned(spiele_.gesamt(), 5));
    played_games_->setText(right_aligned(spiele_.erledigt, 5));
    missing_games_->setText(right_aligned(spiele_.fehlend, 5));
}

void DurationPage::show_estimates()
{
    if (grid_->row_count() == 0)
        return;
    const Tagesplan heute = plan();
    // The duration needs no start time, so it is shown even when both end times below are cleared.
    const Minuten dauer = geplante_dauer(spiele_.gesamt(), heute.tische, minutes_per_game_->value());
    hours_->setText(dauer.stunden_text());
    minutes_->setText(dauer.minuten_text());
    if (!heute.hat_beginn()) {
        table_end_.show(std::nullopt);
        return pace_end_.show(std::nullopt);
    }
    table_end_.show(errechnetes_ende(spiele_.gesamt(), heute, minutes_per_game_->value()));
    if (spiele_.erledigt == 0)
        return;
    const auto tempo = hochrechnen(spiele_, heute, wall_clock::now().time());
    pace_end_.show(tempo ? std::optional(tempo->ende) : std::nullopt);
    // One decimal, padded to five characters: 22.5 becomes a blank and `22.5`, as many characters
    // as the `000.0` by which the label was sized.
    average_->setText(tempo ? QString("%1").arg(tempo->minuten_pro_spiel, 5, 'f', 1) : QString());
}

void DurationPage::start_changed()
{
    // Without a game there is nothing to end.
    if (spiele_.gesamt() > 0)
        show_estimates();
}

void DurationPage::capacity_changed()
{
    if (spiele_.gesamt() == 0)
        return;
    show_estimates();
    // Asked after the estimates, so the new duration is already visible behind the message.
    if (!plan().hat_beginn())
        message::show(this, {.text = "Bitte Turnierbeginn eintragen !"});
}

// Without an end both texts are emptied, and an empty day hides its label, whose room stays
// reserved by `make_day`.
void DurationPage::EndLabels::show(std::optional<Minuten> end) const
{
    time->setText(end ? end->uhrzeit() : QString());
    day->setText(end ? end->spaeterer_tag(wall_clock::today()) : QString());
    day->setVisible(!day->text().isEmpty());
}
