/*
 * Builds the filter controls and condenses them into one Spielerfilter. Each drop-down keeps its
 * chosen value apart from its entries, so the club list can be rebuilt for another district
 * without losing the choice. filter() reads the controls afresh on each call, and changed tells
 * the owner when to ask again. That signal also comes from the year controls while the year filter
 * is off.
 */
#include "participants/ui/player_filter_bar.h"

#include "platform_adapters/text.h"
#include "platform_adapters/ui/list_view.h"
#include "platform_adapters/ui/widgets.h"
#include "platform_adapters/wall_clock.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOptionComboBox>

/// A drop-down of districts or clubs with their numbers of players. Its value outlives its entries.
class CountBox : public QComboBox {
public:
    CountBox(const QString& name, int name_length, int count_length)
        : name_length_(name_length), count_length_(count_length),
          list_(
              new ListView(name + "_Liste", {{}, {.characters = count_length, .alignment = Qt::AlignRight}}))
    {
        setObjectName(name);
        // The model goes in before the view: QComboBox gives its current model to a view that has
        // a different one, which would replace the list's own.
        setModel(list_->list_model());
        setView(list_);
        setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
        setMinimumContentsLength(name_length);
        // activated comes from a user's choice, not from setCurrentIndex(). This connection is
        // made before those of the filter bar and so runs first, which means that filter() already
        // sees the new value.
        connect(this, &QComboBox::activated, this, [this](int row) { set_value(itemText(row)); });
    }

    const QString& value() const { return value_; }

    void set_value(const QString& value)
    {
        value_ = value;
        shown_ = value.isEmpty() ? "-OHNE" : value;
        update();
    }

    void set_entries(std::vector<Spielerzahl> entries)
    {
        // Without an empty entry the filter could never be removed.
        if (entries.empty() || !entries.front().name.isEmpty())
            entries.insert(entries.begin(), Spielerzahl());
        // The count is taken first because the capture below moves the vector away.
        const int count = static_cast<int>(entries.size());
        list_->set_cells(count, [this, entries = std::move(entries)](int row, int column, int role) {
            return role == Qt::DisplayRole ? cell(entries[row], column) : QVariant();
        });
        // If the value is not among the new entries, findText() gives -1. The box then has no
        // current row, but value_ and the painted text stay, and the filter goes on using them.
        setCurrentIndex(findText(value_));
    }

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override
    {
        QComboBox::initStyleOption(option);
        // The closed box paints shown_ instead of the current entry, so it can show "-OHNE" or a
        // value that the list lacks.
        option->currentText = shown_;
    }

    /// Browsing happens in the open list. In the closed box each step would be a choice and cost the focus.
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool is_letter = !event->text().isEmpty() && event->text().front().isLetterOrNumber();
        if (!is_letter && event->key() != Qt::Key_Down && event->key() != Qt::Key_Up)
            return QComboBox::keyPressEvent(event);
        // The list is opened before the search, so the key that opens it also counts as the first
        // letter looked for.
        showPopup();
        if (is_letter)
            list_->keyboardSearch(event->text());
    }

private:
    QString cell(const Spielerzahl& entry, int column) const
    {
        if (column == 0)
            return entry.name.left(name_length_);
        return entry.anzahl > 0 ? right_aligned(entry.anzahl, count_length_) : QString();
    }

    int name_length_;
    int count_length_;
    ListView* list_;
    QString value_;
    QString shown_;
};

namespace {

QLayout* headed(const QString& name, const QString& heading, QWidget* box)
{
    return column({with_tooltip(make_label(name, heading, Role::heading), heading), box});
}

QRadioButton* make_option(const QString& name, const QString& text)
{
    return with_tooltip(named<QRadioButton>(name, text), text);
}

} // namespace

PlayerFilterBar::PlayerFilterBar(const Verbandsliste& liste, const QString& preset_district)
    : liste_(liste), district_(new CountBox("Cb_Bezirk", 17, 5)), club_(new CountBox("Cb_Verein", 22, 4)),
      year_(named<QSpinBox>("Sp_Jahr")),
      year_on_(new Button("Check_Ein_Aus", "E/A", {.tooltip = "Filter  Ein/Aus", .toggle = true})),
      youth_(make_option("Option1", "Jugend =>"))
{
    setLayout(column({row({{headed("Lbl_Bezirk", "Filter Bezirk", district_), 4},
                           {headed("Lbl_Verein", "Filter Verein", club_), 5}}),
                      make_year_group()}));

    if (!preset_district.isEmpty())
        district_->set_value(preset_district);
    district_->set_entries(liste_.bezirke());
    district_->setMaxVisibleItems(20);
    // The clubs are chosen by filter(), so the district must be set and the year group built by
    // now.
    club_->set_entries(liste_.vereine(filter()));
    club_->setMaxVisibleItems(26);

    // The clubs are renewed before changed goes out, as slots run in the order of their
    // connection.
    connect(district_, &QComboBox::activated, this, [this] { club_->set_entries(liste_.vereine(filter())); });
    connect(district_, &QComboBox::activated, this, &PlayerFilterBar::changed);
    connect(club_, &QComboBox::activated, this, &PlayerFilterBar::changed);
    connect(year_, &QSpinBox::valueChanged, this, &PlayerFilterBar::changed);
    connect(year_on_, &Button::toggled, this, &PlayerFilterBar::changed);
    // The two options exclude each other, so watching one of them reports a switch in either
    // direction, and reports it once.
    connect(youth_, &QRadioButton::toggled, this, &PlayerFilterBar::changed);
}

QWidget* PlayerFilterBar::make_year_group()
{
    year_->setRange(1900, 2099);
    year_->setValue(jahrgang_vorschlag(wall_clock::today()));
    // A typed year is reported on Enter or when the focus leaves, not while the digits are being
    // entered.
    year_->setKeyboardTracking(false);
    youth_->setChecked(true);

    auto* options = named<QWidget>("OpGr_Jahr");
    options->setLayout(row({youth_, make_option("Option2", "Senioren <=")}));
    auto* group = named<QWidget>("Cont");
    group->setLayout(row(
        {make_label("Lbl_Jahr", "Filter  Geb.Jahr ", Role::heading), year_, year_on_, options, Stretch()}));
    return group;
}

Spielerfilter PlayerFilterBar::filter() const
{
    using Jahrgaenge = Spielerfilter::Jahrgaenge;
    const Jahrgaenge chosen = youth_->isChecked() ? Jahrgaenge::jugend : Jahrgaenge::senioren;
    // A year filter that is off becomes alle; the year is passed along all the same.
    return {district_->value(), club_->value(), year_on_->isChecked() ? chosen : Jahrgaenge::alle,
            year_->value()};
}
