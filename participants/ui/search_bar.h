#pragma once

#include "data_store/ordnung.h"

#include <QWidget>

class TextField;

/// The search fields above the participant list. Each searches in an order of its own.
class SearchBar : public QWidget {
    Q_OBJECT

public:
    SearchBar();

signals:
    /// The field of this order has got the focus.
    void entered(Ordnung ordnung);

    void search_requested(const QString& text);

private:
    TextField* make_field(const QString& name, const QString& hint, int length, Ordnung ordnung);
};
