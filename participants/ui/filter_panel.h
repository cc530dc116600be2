#pragma once

#include "participants/filter.h"

#include <QFrame>

#include <optional>

class Button;
class ListView;
class QComboBox;
class QLabel;

/// Where the user chooses the filter of the participant list: a field, one of its values, and on or off.
class FilterPanel : public QFrame {
    Q_OBJECT

public:
    FilterPanel();

    std::optional<Filterfeld> field() const;

    /// The filter in force.
    std::optional<Filter> filter() const;

    /// The value that was chosen stays chosen, also when no participant carries it any more.
    void offer(std::vector<Filterwert> werte);
    void open_values();

    /// These emit no signal. The filter can only be on when a value is chosen.
    void switch_to(bool on);
    void reset();

    void show_count(std::optional<int> shown);

signals:
    /// The filter is off and has no value now.
    void field_chosen();

    /// The user chose a value or worked the toggle.
    void filter_changed();

private:
    void forget_value();
    void choose_value(int entry);

    std::vector<Filterwert> werte_;
    std::optional<QString> wert_;

    QComboBox* fields_;
    QComboBox* values_;
    ListView* value_rows_;
    Button* toggle_;
    QLabel* count_;
    QLabel* lamp_;
    QFrame* line_;
};

/// A lamp that warns of a filter in force; hidden at first.
QLabel* make_filter_lamp(const QString& name);
