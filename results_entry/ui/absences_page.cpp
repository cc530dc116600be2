/*
 * Lets the user pick a class and mark its participants as absent. Activating a class loads its
 * participants into `teilnehmer_`, the grid draws straight from that vector, and toggling changes
 * it in memory. `changed_` records that the marks differ from what was loaded or last saved.
 * Before another class is loaded or the page is left, the user is asked whether to save, and
 * declined changes are dropped with the old rows.
 */
#include "results_entry/ui/absences_page.h"

#include "data_store/arbeitsordner.h"
#include "platform_adapters/ui/list_view.h"
#include "platform_adapters/ui/widgets.h"
#include "results_entry/fehlende.h"
#include "results_entry/klassenliste.h"

#include <QKeyEvent>

namespace {

// Must stay the position of "fehlt" both in the grid's headings and in the values of `cell_of`, as
// the double click is tested against it.
constexpr int absent_column = 5;

QVariant cell_of(const Teilnehmer& t, int column, int role)
{
    if (role == Qt::ForegroundRole && t.fehlt)
        return colour::red;
    if (role != Qt::DisplayRole)
        return {};
    // `value` gives an empty variant for a column outside the list instead of failing.
    return QVariantList{t.lfd_nr, t.name, t.verein, t.geb_jahr, t.ak, t.fehlt ? "fehlt" : ""}.value(column);
}

} // namespace

AbsencesPage::AbsencesPage(const Arbeitsordner& ordner)
    : FurtherPage("Page4"), ordner_(ordner),
      class_list_(
          new ListView("List4", {{"Disziplin"}, {"Tln", 4, Qt::AlignRight}, {"Runde", 4, Qt::AlignRight}})),
      grid_(new ListView("Grid_Tln_fehlt", {{"Lfd.Nr", 6, Qt::AlignRight},
                                            {"Name"},
                                            {"Verein"},
                                            {"G_Jahr", 7, Qt::AlignHCenter},
                                            {"  Alterskl.", 12},
                                            {"fehlt", 8, Qt::AlignHCenter}}))
{
    auto* toggle =
        new Button("Cmd_sperren", "markierte Teilnehmer sperren   \"EIN / AUS\"", {.picture = "fehlt"});
    auto* back = new Button("Cmd_Abbr", "Beenden und zurück", {.picture = "exit"});
    auto* save = new Button("Cmd_ok", "Speichern", {.picture = "backup", .role = Role::primary});
    auto* buttons = named<QWidget>("Cmdgroup1");
    buttons->setLayout(row({back, save}));
    set_content(
        this,
        column({make_label("Label3", "Fehlende Teilnehmer sperren", Role::title),
                {row({class_list_, {column({{grid_, 1}, row({toggle, Stretch(), buttons})}), 1}}), 1}}));
    set_tab_order({class_list_, grid_, toggle, save, back});
    class_list_->setToolTip("DblClick zum Gruppe auswählen.");
    setFocusProxy(class_list_);
    // The filter sees the grid's keys before the grid does, so the space bar can be taken from it.
    grid_->installEventFilter(this);

    on(class_list_, &ListView::row_activated, this, &AbsencesPage::choose_class);
    connect(grid_, &ListView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.column() == absent_column)
            this->toggle();
    });
    on_click(toggle, this, &AbsencesPage::toggle);
    on_click(save, this, &AbsencesPage::save);
    go_back_on(back);
}

void AbsencesPage::enter()
{
    // Read again on each entry, so the list follows rounds and classes that changed in the
    // meantime. `choose_class` uses the row as an index into `klassen_`, so both must be filled in
    // the same order.
    klassen_ = sichtbare_klassen(ordner_);
    std::vector<QStringList> rows;
    for (const Altersklasse& klasse : klassen_)
        rows.push_back({klasse.ak, QString::number(klasse.ak_anz), QString::number(klasse.akt_runde)});
    class_list_->set_rows(std::move(rows));
    class_list_->set_current_row(0);
}

void AbsencesPage::leave()
{
    // Saving comes before clearing: if it throws, the marks are still there and the page can stay
    // in front with them.
    offer_to_save("'  gab es Änderungen.\n\nSpeichern ?");
    show_participants({});
}

void AbsencesPage::choose_class(int row)
{
    offer_to_save("'  gab es Änderungen.  Speichern ?");
    // Emptied before the new class is read, so that a failure in reading doesn't leave the former
    // class's participants beside the new choice. It also resets `changed_`, which drops changes
    // the user declined to save.
    show_participants({});
    show_participants(ordner_.teilnehmer_der_klasse(klassen_[row].ak).records());
    if (!teilnehmer_.empty())
        grid_->setFocus();
}

void AbsencesPage::show_participants(std::vector<Teilnehmer> teilnehmer)
{
    teilnehmer_ = std::move(teilnehmer);
    changed_ = false;
    // The cells are looked up in `teilnehmer_` whenever they are drawn, so a changed mark needs no
    // new call here, just a redraw. The vector must be replaced before the row count is set from
    // it.
    grid_->set_cells(static_cast<int>(teilnehmer_.size()), [this](int row, int column, int role) {
        return cell_of(teilnehmer_[row], column, role);
    });
    grid_->set_current_row(0);
}

/// The space bar toggles, as it does a tick box.
bool AbsencesPage::eventFilter(QObject*, QEvent* event)
{
    // Returning false lets other events go on to the grid; returning true for the space bar ends
    // its handling here.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space)
        return false;
    toggle();
    return true;
}

void AbsencesPage::toggle()
{
    if (grid_->current_row() == ListView::no_row)
        return;
    // A reference into the vector, so that flipping it changes the very record that is drawn and
    // later saved.
    bool& fehlt = teilnehmer_[grid_->current_row()].fehlt;
    fehlt = !fehlt;
    changed_ = true;
    grid_->redraw();
    grid_->setFocus();
}

void AbsencesPage::save()
{
    if (changed_)
        fehlende_speichern(ordner_, teilnehmer_);
    // Reached only when saving didn't throw; otherwise the changes still count as unsaved.
    changed_ = false;
}

void AbsencesPage::offer_to_save(const QString& question)
{
    if (!changed_)
        return;
    // `changed_` is set only by `toggle`, which needs a current row, so there is a first
    // participant to name the class. The passed question begins with the quotation mark that
    // closes the name.
    const QString text = "In Disziplin: '" + teilnehmer_.front().ak + question;
    if (message::ask(this, {.text = text, .title = "ACHTUNG:", .icon = message::exclamation}))
        save();
}
