#pragma once

class QTableView;

// The id column of a CSV table is shown only while all its records may be edited.
void showIdColumnForEditAll(QTableView *view);
