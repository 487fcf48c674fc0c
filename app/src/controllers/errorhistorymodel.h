#pragma once

#include "types/errorhistorylist.h"

#include <QAbstractListModel>
#include <QHash>

class ErrorController;

// The error controller's 32 history slots as a list for the history screen:
// row n is list n + 1, each role a field of its record. Rows follow the
// controller's change signals; the getters errorHistoryList1() … stay the
// controller's.
class ErrorHistoryModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        SlotRole = Qt::UserRole + 1, // 1 … 32
        IndexRole,
        ErrorNumberRole,
        DateTimeSecondRole,
        DateTimeMinuteRole,
        DateTimeHourRole,
        DateTimeDayOfWeekRole,
        DateTimeDayRole,
        DateTimeMonthRole,
        DateTimeYearRole,
        CurrentDeviceStatusRole,
        ErrorStatusRole,
        ActiveRole, // errorStatus non-zero: the error is still present
        ShownRole,  // errorNumber above 0: the history screen lists the entry
    };

    explicit ErrorHistoryModel(ErrorController* source);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private slots:
    void onSlotChanged();

private:
    ErrorController* m_source = nullptr;
    QHash<int, int> m_rowOfSignal; // signal index of the source -> row
};
