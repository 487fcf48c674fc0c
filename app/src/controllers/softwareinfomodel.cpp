/*
 * Presents the software records held in the device controller's board properties to QML as a list
 * model, with one row per name in kBoards and one role per record field plus a received flag. The
 * constructor turns each name into a property index and connects that property's notify signal to
 * one shared slot, mapping signal index to row. data() reads the property through the meta-object
 * on every call, so no record is stored here. A notify signal only marks its own row as changed.
 */
#include "softwareinfomodel.h"

#include "devicecontroller.h"
#include "types/softwareonlinelist.h"

#include <QMetaProperty>

namespace {
// Gives the model's row order. Each name must be a property of the device controller, and the
// count must equal BoardCount.
const char* const kBoards[SoftwareInfoModel::BoardCount] = {
    "mainControlInfo",
    "node1Info",
    "node2Info",
    "node3Info",
    "node4Info",
    "controlCenterInfo",
    "keyToneControllerInfo",
    "bluetoothControllerInfo",
    "nfcControllerInfo",
    "evaControllerInfo",
    "audioControllerInfo",
    "watchDogInfo",
    "led1ControllerInfo",
    "led2ControllerInfo",
    "remoteControllerInfo",
};
} // namespace

SoftwareInfoModel::SoftwareInfoModel(DeviceController* source)
    : QAbstractListModel(source), m_source(source)
{
    const QMetaObject* mo = source->metaObject();
    const int slot = metaObject()->indexOfSlot("onBoardChanged()");
    for (int row = 0; row < BoardCount; ++row) {
        m_property[row] = mo->indexOfProperty(kBoards[row]);
        Q_ASSERT(m_property[row] >= 0);
        // The notify signal declared for the property. The row map is keyed by its index so that
        // onBoardChanged can find the board.
        const int signal = mo->property(m_property[row]).notifySignalIndex();
        m_rowOfSignal.insert(signal, row);
        QMetaObject::connect(source, signal, this, slot);
    }
}

int SoftwareInfoModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : BoardCount;
}

QVariant SoftwareInfoModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= BoardCount)
        return {};
    const int row = index.row();
    // The board name comes from the table, so no property read is needed.
    if (role == BoardRole)
        return QString::fromLatin1(kBoards[row]);
    // The property arrives as a QVariant and is converted to the registered record type. A value
    // that cannot be converted gives a default-constructed record.
    const software_online_list info = m_source->metaObject()
                                          ->property(m_property[row])
                                          .read(m_source)
                                          .value<software_online_list>();
    switch (role) {
    case SoftwareIndexRole:
        return int(info.softwareIndex);
    case IicAddressRole:
        return int(info.iicAddress);
    case IicStatusRole:
        return int(info.iicStatus);
    case SoftwareIdRole:
        return int(info.softwareID);
    case SoftwareHighVersionRole:
        return int(info.softwareHighVersion);
    case SoftwareLowVersionRole:
        return int(info.softwareLowVersion);
    case ReceivedRole:
        // Only the raw address is compared: 0x20 gives true and 0xFF gives false.
        return info.iicAddress != 0xFF;
    default:
        return {};
    }
}

QHash<int, QByteArray> SoftwareInfoModel::roleNames() const
{
    return {
        {BoardRole, "board"},
        {SoftwareIndexRole, "softwareIndex"},
        {IicAddressRole, "iicAddress"},
        {IicStatusRole, "iicStatus"},
        {SoftwareIdRole, "softwareID"},
        {SoftwareHighVersionRole, "softwareHighVersion"},
        {SoftwareLowVersionRole, "softwareLowVersion"},
        {ReceivedRole, "received"},
    };
}

void SoftwareInfoModel::onBoardChanged()
{
    // Maps the emitting notify signal back to its row. Calls from an unmapped signal, or from no
    // signal, give -1 and change nothing.
    const int row = m_rowOfSignal.value(senderSignalIndex(), -1);
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
}
