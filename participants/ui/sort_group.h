#pragma once

#include "data_store/ordnung.h"

#include <QFrame>

#include <map>

class QRadioButton;

/// The options for the order of the participant list.
class SortGroup : public QFrame {
    Q_OBJECT

public:
    SortGroup();

    void show_order(Ordnung ordnung);

signals:
    void order_chosen(Ordnung ordnung);

private:
    QRadioButton* make_option(const QString& name, const QString& caption, Ordnung ordnung);

    std::map<Ordnung, QRadioButton*> options_;
};
