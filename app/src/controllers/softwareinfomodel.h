#pragma once

#include <QAbstractListModel>
#include <QHash>

class DeviceController;

// The software information of the 15 boards on the bus as a list for the
// software-version screen, one row per device-controller property
// (mainControlInfo … remoteControllerInfo, fixed order), each role a field of
// its record. Rows follow the properties' change signals; the properties stay.
class SoftwareInfoModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        BoardRole = Qt::UserRole + 1, // the property name, e.g. "node2Info"
        SoftwareIndexRole,
        IicAddressRole,
        IicStatusRole,
        SoftwareIdRole,
        SoftwareHighVersionRole,
        SoftwareLowVersionRole,
        ReceivedRole, // the board has reported (its address is no longer 0xFF)
    };
    static constexpr int BoardCount = 15;

    explicit SoftwareInfoModel(DeviceController* source);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private slots:
    void onBoardChanged();

private:
    DeviceController* m_source = nullptr;
    int m_property[BoardCount] = {};
    QHash<int, int> m_rowOfSignal; // notify signal index of the source -> row
};
