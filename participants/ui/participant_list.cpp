/*
 * Ties one `Teilnehmerliste` to the widgets that steer it. Ordering, filtering, searching and
 * moving change `liste_` first and bring the widgets in line afterwards: `show_rows` redraws
 * everything, while `go_to` and `activate` just follow the current row. `activate` also takes the
 * focus and announces the participant, so that the owner can react. Requests to edit, mark, delete
 * or export are passed on as signals.
 */
#include "participants/ui/participant_list.h"

#include "participants/ui/filter_panel.h"
#include "participants/ui/participant_grid.h"
#include "participants/ui/search_bar.h"
#include "participants/ui/sort_group.h"
#include "platform_adapters/ui/widgets.h"

#include <QGridLayout>

// The grid keeps a reference to `liste_`, which is declared ahead of it and so exists by then.
ParticipantList::ParticipantList(const Arbeitsordner& ordner)
    : ordner_(ordner), grid_(new ParticipantGrid(liste_)), sort_group_(new SortGroup),
      filter_(new FilterPanel), export_lamp_(make_filter_lamp("Image_Excel_Lampe"))
{
    auto* search_bar = new SearchBar;
    auto* places = new QGridLayout(this);
    places->setContentsMargins({});
    places->setSpacing(spacing::gap);
    places->setColumnStretch(0, 1);
    places->setRowStretch(1, 1);
    // In the order of the Tab key. The search fields come last, since passing them changes the list's order.
    places->addWidget(grid_, 1, 0);
    places->addLayout(row({make_paging(), Stretch(), make_deletion()}), 2, 0);
    places->addLayout(column({sort_group_, filter_, Stretch(), make_export_panel()}), 0, 1, 3, 1);
    places->addWidget(search_bar, 0, 0);

    connect_grid();
    on(sort_group_, &SortGroup::order_chosen, this, &ParticipantList::choose_order);
    on(search_bar, &SearchBar::search_requested, this, &ParticipantList::search);
    // Orders the list as soon as a search field is entered. There is no `activate` here, since
    // that would pull the focus out of the field.
    on(search_bar, &SearchBar::entered, this, [this](Ordnung ordnung) {
        liste_.ordnen(ordnung);
        show_rows();
    });
    on(filter_, &FilterPanel::field_chosen, this, &ParticipantList::choose_filter_field);
    on(filter_, &FilterPanel::filter_changed, this, [this] {
        filter_setzen1();
        activate();
    });
}

QLayout* ParticipantList::make_paging()
{
    // The page size is read at the click, so a resized grid pages by its new size.
    Button* back = make_move_button("vs_CmdMinus", {}, {}, [this] { liste_.blaettern(-grid_->mSkip()); });
    Button* forward = make_move_button("vs_CmdPlus", {}, {}, [this] { liste_.blaettern(grid_->mSkip()); });
    // The two captions are empty until the grid reports a size. With 10 rows to a page they become
    // "-10" and "+10".
    connect(grid_, &ParticipantGrid::page_size_changed, this, [this, back, forward] {
        back->setText(QString("-%1").arg(grid_->mSkip()));
        forward->setText(QString("+%1").arg(grid_->mSkip()));
    });

    auto* paging =
        row({make_move_button("vs_cmdTop", "|<", "Erster", [this] { liste_.gehe_zu(0); }), back,
             make_move_button("vs_cmdPrior", "<", "Vorheriger", [this] { liste_.blaettern(-1); }),
             make_move_button("vs_cmdNext", ">", "Nächster", [this] { liste_.blaettern(1); }), forward,
             make_move_button("vs_cmdBottom", ">|", "Letzter", [this] { liste_.gehe_zu(liste_.size()); })});
    paging->setSpacing(spacing::gap / 2);
    return paging;
}

/// The grid's own keys do the same, so Tab passes these buttons by.
Button* ParticipantList::make_move_button(const QString& name, const QString& caption, const QString& tooltip,
                                          std::function<void()> move)
{
    auto* button = new Button(name, caption, {.tooltip = tooltip, .role = Role::compact});
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(42);
    // `move` touches `liste_` alone; `activate` then takes the grid there and announces the
    // participant.
    on_click(button, this, [this, move = std::move(move)] {
        move();
        activate();
    });
    return button;
}

QLayout* ParticipantList::make_deletion()
{
    auto* mark = new Button("Cmd_markieren", "&Lösch-Markierung Ein/Aus",
                            {.tooltip = "Daten zum Löschen markieren.", .role = Role::compact});
    auto* pack = new Button("Löschen_Pack", "löschen",
                            {.tooltip = "Teilnehmer mit Löschmarkierung entfernen.", .role = Role::compact});
    // Tab reaches this button, but a click leaves the focus where it is.
    mark->setFocusPolicy(Qt::TabFocus);
    connect(mark, &Button::clicked, this, &ParticipantList::mark_requested);
    connect(pack, &Button::clicked, this, &ParticipantList::delete_requested);
    return row({mark, pack});
}

QWidget* ParticipantList::make_export_panel()
{
    auto* button = new Button("Cmd_nach_Exel", "Daten nach Excel übernehmen.",
                              {.tooltip = "Übernahme der Daten ins Excel für eigene Listen od. Anwendungen",
                               .wrap_width = 120,
                               .role = Role::compact});
    connect(button, &Button::clicked, this, &ParticipantList::export_requested);
    // Kept as a member because `filter_setzen1` colours it. The constructor has to make it before
    // a filter is applied.
    export_panel_ = make_panel("Cont_Excel", row({button, export_lamp_}));
    export_panel_->layout()->setSpacing(0);
    export_panel_->layout()->setContentsMargins(QMargins() + spacing::gap / 2);
    return export_panel_;
}

void ParticipantList::connect_grid()
{
    on(grid_, &ParticipantGrid::order_chosen, this, &ParticipantList::choose_order);
    // Belongs to the selection model that the grid has now. Giving the grid another model would
    // replace it and lose this connection.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ParticipantList::follow_grid);
    connect(grid_, &ListView::focus_gained, this, &ParticipantList::current_announced);
    connect(grid_, &ListView::row_activated, this, &ParticipantList::edit_requested);
}

void ParticipantList::show_table(std::vector<Teilnehmer> alle)
{
    liste_.auffrischen(std::move(alle));
    show_rows();
}

// Moves without taking the focus or announcing the participant. As `liste_` moves first,
// `follow_grid` finds its row already in place and keeps quiet.
void ParticipantList::go_to(int row)
{
    liste_.gehe_zu(row);
    grid_->set_current_row(liste_.zeile());
    show_count();
}

void ParticipantList::activate(int column)
{
    grid_->set_current_row(liste_.zeile(), column);
    show_count();
    grid_->setFocus();
    // A grid that has the focus already doesn't gain it again, so the announcement is made here.
    // If it does gain the focus, the signal can come twice, and receivers have to bear that.
    emit current_announced();
}

void ParticipantList::switch_filter(bool on)
{
    filter_->switch_to(on);
    // The panel's own switch emits nothing, so the filter has to be applied by hand.
    filter_setzen1();
}

void ParticipantList::reset_filter()
{
    filter_->reset();
    filter_setzen1();
}

void ParticipantList::offer_filter_values()
{
    if (const auto feld = filter_->field()) {
        // Counts over all participants, not the filtered ones; otherwise the other values would
        // vanish from the choice while a filter is on.
        const std::vector<Filterwert> werte = filter_combo1_erz(liste_.alle(), *feld);
        filter_->offer(werte);
        // Needs the values once more, which is why `offer` gets a copy.
        filterwerte_ablegen(ordner_, *feld, werte);
    }
}

void ParticipantList::choose_order(Ordnung ordnung)
{
    liste_.ordnung_waehlen(ordnung);
    show_rows();
    activate();
}

// The panel has dropped its value before this runs, so `filter_setzen1` lifts the filter. The list
// of values opens last: it needs the fresh values, and it takes the focus that `activate` gave to
// the grid. With "kein Filter" there is no field and nothing opens.
void ParticipantList::choose_filter_field()
{
    const auto feld = filter_->field();
    if (feld)
        liste_.filterfeld_waehlen(*feld);
    filter_setzen1();
    activate();
    offer_filter_values();
    if (feld)
        filter_->open_values();
}

/// The grid leads only when the user moves in it; otherwise it shows the row that the list has already.
void ParticipantList::follow_grid(const QModelIndex& current)
{
    if (!current.isValid() || current.row() == liste_.zeile())
        return;
    liste_.gehe_zu(current.row());
    show_count();
    emit current_announced();
}

// A hit moves the focus to the grid, into the number column if the list is ordered by number and
// into the name column otherwise. A miss just redraws, so the user can go on typing.
void ParticipantList::search(const QString& text)
{
    if (liste_.suchen(text))
        activate(liste_.ordnung() == Ordnung::lfd_nr ? ParticipantGrid::lfd_nr : ParticipantGrid::name);
    else
        show_rows();
}

// Applies what the panel holds to the list. `gefiltert` is asked after that, so lamp and panel
// colour show the new state. The focus stays put, and callers that want it in the grid call
// `activate` themselves.
void ParticipantList::filter_setzen1()
{
    liste_.filtern(filter_->filter());
    export_lamp_->setVisible(liste_.gefiltert());
    set_fill(export_panel_, liste_.gefiltert() ? Fill::orange : Fill::light_grey);
    show_rows();
}

void ParticipantList::show_rows()
{
    grid_->show_rows();
    sort_group_->show_order(liste_.ordnung());
    show_count();
}

void ParticipantList::show_count()
{
    // With 42 rows the panel shows "(42)"; without a current participant it shows "(---)".
    filter_->show_count(liste_.aktuell() ? std::optional(liste_.size()) : std::nullopt);
}
