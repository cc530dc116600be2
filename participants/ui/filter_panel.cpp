/*
 * Keeps the filter's value apart from its switch: `wert_` holds the value, the toggle tells
 * whether it applies, and `filter` gives a result when field, value and toggle are all set. The
 * owner supplies the values to choose from through `offer`. Once the panel is built, `switch_to`
 * changes toggle, lamp and line together. A pick by the user changes this state before the signal
 * goes out, so a receiver can ask `filter` at once.
 */
#include "participants/ui/filter_panel.h"

#include "platform_adapters/text.h"
#include "platform_adapters/ui/list_view.h"
#include "platform_adapters/ui/widgets.h"

#include <QComboBox>

#include <utility>

QLabel* make_filter_lamp(const QString& name)
{
    QLabel* lamp = with_tooltip(make_picture(name, "lampe"), "ACHTUNG:  Filter ist eingeschaltet !!");
    lamp->setScaledContents(true);
    lamp->setFixedSize(22, 22);
    keep_room_when_hidden(lamp);
    lamp->hide();
    return lamp;
}

FilterPanel::FilterPanel()
    : fields_(named<QComboBox>("Combo1")), values_(named<QComboBox>("Combo2")),
      value_rows_(new ListView("tmp_Filter1", {{}, {.characters = 3, .alignment = Qt::AlignRight}})),
      toggle_(new Button("Check_Filter_ein", "Filter EIN",
                         {.tooltip = "Filter  EIN / AUS", .role = Role::compact, .toggle = true})),
      count_(with_tooltip(make_label("Lbl_Filter_Anz"), "Anzahl der angezeigten Spieler .")),
      lamp_(make_filter_lamp("Image_lampe")), line_(named<QFrame>("Line_lampe"))
{
    setObjectName("Cont_Filter");
    set_role(this, Role::panel);
    fields_->addItems({"kein Filter", "Altersklasse", "Verein"});
    // `setView` gives the view the model of the box. With the model set first, the view keeps its
    // own, and rows set on `value_rows_` become the entries.
    values_->setModel(value_rows_->list_model());
    values_->setView(value_rows_);
    values_->setMaxVisibleItems(25);
    values_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    value_rows_->setMinimumWidth(value_rows_->sizeHint().width());
    toggle_->setEnabled(false);
    set_fill(line_, Fill::orange);
    line_->setFixedHeight(3);
    keep_room_when_hidden(line_);
    line_->hide();
    for (QWidget* control : std::initializer_list<QWidget*>{fields_, values_, toggle_})
        control->setFocusPolicy(Qt::ClickFocus);

    auto* switch_row = row({toggle_, {line_, 1}, lamp_});
    switch_row->setSpacing(0);
    QLabel* heading = make_label("Lbl_Filter", "&FILTER", Role::heading);
    heading->setBuddy(fields_);
    setLayout(column({row({{heading, 1}, count_}), fields_, values_, switch_row}));
    layout()->setContentsMargins(QMargins() + spacing::gap);
    layout()->setSpacing(spacing::gap / 2);

    // `activated` also comes when the user picks the same field again, so that forgets the value
    // too.
    connect(fields_, &QComboBox::activated, this, [this] {
        forget_value();
        emit field_chosen();
    });
    connect(values_, &QComboBox::activated, this, &FilterPanel::choose_value);
    // `clicked` brings the state after the click, and `setChecked` in `switch_to` doesn't send it
    // again.
    connect(toggle_, &Button::clicked, this, [this](bool on) {
        switch_to(on);
        emit filter_changed();
    });
}

std::optional<Filterfeld> FilterPanel::field() const
{
    // Follows the entries of `fields_`: position 0 is "kein Filter" and gives none, position 2 is
    // "Verein". Both lists have to change together.
    constexpr std::optional<Filterfeld> entries[] = {std::nullopt, Filterfeld::ak, Filterfeld::verein};
    return entries[fields_->currentIndex()];
}

std::optional<Filter> FilterPanel::filter() const
{
    const auto feld = field();
    return feld && wert_ && toggle_->isChecked() ? std::optional(Filter{*feld, *wert_}) : std::nullopt;
}

void FilterPanel::offer(std::vector<Filterwert> werte)
{
    // Kept in the order of the rows, since `choose_value` looks a value up by its position.
    werte_ = std::move(werte);
    std::vector<QStringList> rows;
    for (const auto& [wert, anz] : werte_)
        rows.push_back({filterwert_text(wert), right_aligned(anz, 3)});
    value_rows_->set_rows(std::move(rows));

    const QString chosen = wert_ ? filterwert_text(*wert_) : QString();
    // If the value is no longer among the rows, `findText` gives -1 and the box shows this text
    // instead, so the choice stays visible.
    values_->setPlaceholderText(chosen);
    values_->setCurrentIndex(values_->findText(chosen, Qt::MatchFixedString));
}

void FilterPanel::open_values()
{
    values_->setFocus();
    values_->showPopup();
}

void FilterPanel::switch_to(bool on)
{
    on = on && wert_;
    toggle_->setEnabled(wert_.has_value());
    toggle_->setChecked(on);
    // The caption names what the next click does, so it reads "AUS" while the filter is on.
    toggle_->setText(on ? "Filter \"AUS\"" : "Filter \"EIN\"");
    lamp_->setVisible(on);
    line_->setVisible(on);
}

void FilterPanel::reset()
{
    // Setting the index in code doesn't send `activated`, so `field_chosen` stays silent.
    fields_->setCurrentIndex(0);
    forget_value();
}

void FilterPanel::show_count(std::optional<int> shown)
{
    count_->setText(shown ? QString("(%1)").arg(*shown) : "(---)");
}

void FilterPanel::forget_value()
{
    // The value is gone before `switch_to` runs, which then disables the toggle as well. With no
    // value before, the toggle is off already.
    if (std::exchange(wert_, std::nullopt))
        switch_to(false);
    offer({});
}

void FilterPanel::choose_value(int entry)
{
    // A copy, so the value outlasts the next `offer`, which replaces `werte_`.
    wert_ = werte_.at(entry).wert;
    switch_to(true);
    emit filter_changed();
}
