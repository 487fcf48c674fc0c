/*
 * Presents the error controller's history records to QML as a flat list model, with one row per
 * history slot and one role per record field plus two derived flags. The constructor finds each
 * slot's change signal by name and connects all of them to one slot, keeping a map from signal
 * index to row. When any of them fires, only that row is reported changed. data() asks the
 * controller for the record on every call, so the model keeps no copies, and the controller, as
 * QObject parent, owns the model.
 */
#include "errorhistorymodel.h"

#include "errorcontroller.h"

#include <QMetaMethod>

ErrorHistoryModel::ErrorHistoryModel(ErrorController* source)
    : QAbstractListModel(source), m_source(source)
{
    const QMetaObject* mo = source->metaObject();
    const int slot = metaObject()->indexOfSlot("onSlotChanged()");
    for (int row = 0; row < ErrorController::kHistorySize; ++row) {
        // Row n uses the signal named after n + 1, so row 4 looks up "errorHistoryList5Changed()".
        const QByteArray signal = "errorHistoryList" + QByteArray::number(row + 1) + "Changed()";
        const int index = mo->indexOfSignal(signal.constData());
        Q_ASSERT(index >= 0);
        m_rowOfSignal.insert(index, row);
        // All signals share one receiving slot, so the index-to-row map is what tells
        // onSlotChanged which row to refresh.
        QMetaObject::connect(source, index, this, slot);
    }
}

int ErrorHistoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ErrorController::kHistorySize;
}

QVariant ErrorHistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= ErrorController::kHistorySize)
        return {};
    // The record is fetched again for each role, so a delegate reading several roles reads it
    // several times.
    const error_history_list e = m_source->errorHistory(index.row());
    switch (role) {
    case SlotRole:
        return index.row() + 1;
    case IndexRole:
        return int(e.index);
    case ErrorNumberRole:
        return int(e.errorNumber);
    case DateTimeSecondRole:
        return int(e.dateTimeSecond);
    case DateTimeMinuteRole:
        return int(e.dateTimeMinute);
    case DateTimeHourRole:
        return int(e.dateTimeHour);
    case DateTimeDayOfWeekRole:
        return int(e.dateTimeDay_of_week);
    case DateTimeDayRole:
        return int(e.dateTimeDay);
    case DateTimeMonthRole:
        return int(e.dateTimeMonth);
    case DateTimeYearRole:
        return int(e.dateTimeYear);
    case CurrentDeviceStatusRole:
        return int(e.currentDeviceStatus);
    case ErrorStatusRole:
        return int(e.errorStatus);
    case ActiveRole:
        return e.errorStatus != 0;
    case ShownRole:
        return e.errorNumber > 0;
    default:
        return {};
    }
}

QHash<int, QByteArray> ErrorHistoryModel::roleNames() const
{
    return {
        {SlotRole, "slot"},
        {IndexRole, "index"},
        {ErrorNumberRole, "errorNumber"},
        {DateTimeSecondRole, "dateTimeSecond"},
        {DateTimeMinuteRole, "dateTimeMinute"},
        {DateTimeHourRole, "dateTimeHour"},
        {DateTimeDayOfWeekRole, "dateTimeDay_of_week"},
        {DateTimeDayRole, "dateTimeDay"},
        {DateTimeMonthRole, "dateTimeMonth"},
        {DateTimeYearRole, "dateTimeYear"},
        {CurrentDeviceStatusRole, "currentDeviceStatus"},
        {ErrorStatusRole, "errorStatus"},
        {ActiveRole, "active"},
        {ShownRole, "shown"},
    };
}

void ErrorHistoryModel::onSlotChanged()
{
    // The emitting signal's index in the controller's meta-object, numbered the same way as
    // indexOfSignal in the constructor. Anything not in the map gives -1 and is ignored.
    const int row = m_rowOfSignal.value(senderSignalIndex(), -1);
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
}
