#pragma once

class QWidget;
struct Absage;
struct Rundenauftrag;

// The boxes that the creation of a round shows.

[[nodiscard]] bool ask_to_create_again(QWidget* parent);
void show_refusal(QWidget* parent, const Absage& refusal);
void show_round_created(QWidget* parent, const Rundenauftrag& order);
