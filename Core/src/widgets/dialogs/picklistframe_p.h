#pragma once

class QAbstractItemView;
class QDialogButtonBox;
class QLabel;
class QVBoxLayout;

// The frame the abstract pick-list dialogs share: a label above a list, above OK and Cancel.
void buildPickListFrame(QVBoxLayout *layout, QDialogButtonBox *buttonBox, QLabel *label,
                        QAbstractItemView *list);
