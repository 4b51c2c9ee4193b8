#pragma once
// Tabbing into a group of option buttons lands on the option that is selected, as users of
// desktop forms expect, rather than on the first option of the group.

class QRadioButton;

void focus_selected_option_on_tab(QRadioButton* option);
