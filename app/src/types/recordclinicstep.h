/*
 * Holds one recorded clinic program step as a copyable Q_GADGET value that QML can read and write
 * field by field. The signed 8-bit fields travel through int getters and setters, while the time
 * and motor positions are exposed directly through MEMBER. fromData builds a step from raw bytes
 * and reports through its optional flag whether it decoded anything. The equality operators let
 * callers tell changed steps apart, and Q_DECLARE_METATYPE lets the value be carried in a
 * QVariant.
 */
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QObject>

// One recorded step of a clinic program (parameter 10104).
struct record_clinic_step
{
    Q_GADGET
    Q_PROPERTY(qint16 eventTime MEMBER eventTime)
    // The signed 8-bit fields reach QML as numbers through int accessors
    // (a qint8 property arrives there as an opaque value, -1 as "\xff").
    Q_PROPERTY(int massageKind READ massageKindNumber WRITE setMassageKindNumber)
    Q_PROPERTY(int motor1Position MEMBER motor1Position)
    Q_PROPERTY(int motor2Position MEMBER motor2Position)
    Q_PROPERTY(int motor3Position MEMBER motor3Position)
    Q_PROPERTY(int nozzlePressure READ nozzlePressureNumber WRITE setNozzlePressureNumber)
    Q_PROPERTY(int nozzleSpeed READ nozzleSpeedNumber WRITE setNozzleSpeedNumber)
    Q_PROPERTY(int bodyArea READ bodyAreaNumber WRITE setBodyAreaNumber)
    Q_PROPERTY(int massageTechnic READ massageTechnicNumber WRITE setMassageTechnicNumber)
    Q_PROPERTY(int recordAct READ recordActNumber WRITE setRecordActNumber)

public:
    qint16 eventTime = 0;
    qint8 massageKind = 0;
    // The motor positions are plain ints, so they reach QML through MEMBER with no conversion.
    int motor1Position = 0;
    int motor2Position = 0;
    int motor3Position = 0;
    qint8 nozzlePressure = 0;
    qint8 nozzleSpeed = 0;
    qint8 bodyArea = 0;
    qint8 massageTechnic = 0;
    qint8 recordAct = 0;

    int massageKindNumber() const { return massageKind; }
    // Each setter narrows its int to qint8, so only -128 to 127 survive unchanged; on the usual
    // two's-complement targets 200 is stored as -56.
    void setMassageKindNumber(int v) { massageKind = qint8(v); }
    int nozzlePressureNumber() const { return nozzlePressure; }
    void setNozzlePressureNumber(int v) { nozzlePressure = qint8(v); }
    int nozzleSpeedNumber() const { return nozzleSpeed; }
    void setNozzleSpeedNumber(int v) { nozzleSpeed = qint8(v); }
    int bodyAreaNumber() const { return bodyArea; }
    void setBodyAreaNumber(int v) { bodyArea = qint8(v); }
    int massageTechnicNumber() const { return massageTechnic; }
    void setMassageTechnicNumber(int v) { massageTechnic = qint8(v); }
    int recordActNumber() const { return recordAct; }
    void setRecordActNumber(int v) { recordAct = qint8(v); }

    static constexpr int MinDataSize = 13;

    // Decodes only data of more than 13 bytes; otherwise the defaults are
    // returned and *decoded (when given) is false.
    static record_clinic_step fromData(const QByteArray& data, bool* decoded = nullptr);

    bool operator==(const record_clinic_step& o) const
    {
        // Compares all ten fields, so two steps differ as soon as any single field does.
        return eventTime == o.eventTime && massageKind == o.massageKind &&
               motor1Position == o.motor1Position && motor2Position == o.motor2Position &&
               motor3Position == o.motor3Position && nozzlePressure == o.nozzlePressure &&
               nozzleSpeed == o.nozzleSpeed && bodyArea == o.bodyArea &&
               massageTechnic == o.massageTechnic && recordAct == o.recordAct;
    }
    bool operator!=(const record_clinic_step& o) const { return !(*this == o); }
};

Q_DECLARE_METATYPE(record_clinic_step)
