/*
 * Declares the object that sits between the control unit and the QML screens. Its properties are
 * read-only copies that the public on…Changed slots fill, and each change is followed by an
 * argument-free signal that makes QML read the getter again. Writes go the other way through
 * Q_INVOKABLE methods, next to private helpers that take a record copy with a value or an action,
 * or a pair of set and clear masks for the set-up switch bits. Besides the parameters it holds
 * link, appliance and update state, plus three local servers that wait for notices from the update
 * service. Two process objects carry the copy and sync steps of replacing the program's binary,
 * and their finished and error signals feed the private slots.
 */
#pragma once

#include "types/enumproviderclass.h"
#include "types/softwareonlinelist.h"
#include "types/telegramparamdef.h"

#include <QObject>
#include <QUrl>
#include <QProcess>
#include <QString>
#include <QStringList>

// Forward declarations are enough here: QDateTime appears only as a const reference in
// screenshotFileName and QLocalServer only as a pointer, so a source file that calls members of
// either must include the full Qt header itself.
class QDateTime;
class QLocalServer;

// Mirror of the lounger-wide parameters of the main control unit: device state,
// codes and login time-outs, water temperature, audio levels, the set-up
// switches, operating hours and the software versions of every bus node. The
// panel decides nothing itself: setters send parameter writes and the
// properties change only when the control unit reports the parameter back.
class DeviceController : public QObject
{
    Q_OBJECT

    Q_PROPERTY(telegram_param_def currentDeviceState READ currentDeviceState NOTIFY
                   currentDeviceStateChanged)
    Q_PROPERTY(telegram_param_def loginTimeout READ loginTimeout NOTIFY loginTimeoutChanged)
    Q_PROPERTY(
        telegram_param_def setupLoginTimeout READ setupLoginTimeout NOTIFY setupLoginTimeoutChanged)
    Q_PROPERTY(telegram_param_def sessionCode READ sessionCode NOTIFY sessionCodeChanged)
    Q_PROPERTY(telegram_param_def setupCode READ setupCode NOTIFY setupCodeChanged)
    Q_PROPERTY(telegram_param_def followUpCoolingValve READ followUpCoolingValve NOTIFY
                   followUpCoolingValveChanged)
    Q_PROPERTY(telegram_param_def followUpAmbientLight READ followUpAmbientLight NOTIFY
                   followUpAmbientLightChanged)
    Q_PROPERTY(telegram_param_def setpointWaterTemperature READ setpointWaterTemperature NOTIFY
                   setPointWaterTemperatureChanged)
    Q_PROPERTY(telegram_param_def currentWaterTemperature READ currentWaterTemperature NOTIFY
                   currentWaterTemperatureChanged)
    Q_PROPERTY(telegram_param_def audioVolumeStandby READ audioVolumeStandby NOTIFY
                   audioVolumeStandbyChanged)
    Q_PROPERTY(telegram_param_def audioVolumeSessionStart READ audioVolumeSessionStart NOTIFY
                   audioVolumeSessionStartChanged)
    Q_PROPERTY(telegram_param_def basicVolume READ basicVolume NOTIFY basicVolumeChanged)
    Q_PROPERTY(telegram_param_def voiceVolume READ voiceVolume NOTIFY voiceVolumeChanged)
    Q_PROPERTY(telegram_param_def audioBass READ audioBass NOTIFY audioBassChanged)
    Q_PROPERTY(telegram_param_def audioTreble READ audioTreble NOTIFY audioTrebleChanged)
    Q_PROPERTY(
        telegram_param_def waterMixerTimer READ waterMixerTimer NOTIFY waterMixerTimerChanged)
    Q_PROPERTY(telegram_param_def pressureLimiterTemperature READ pressureLimiterTemperature NOTIFY
                   pressureLimiterTemperatureChanged)
    Q_PROPERTY(telegram_param_def pressureLimiterLowering READ pressureLimiterLowering NOTIFY
                   pressureLimiterLoweringChanged)
    Q_PROPERTY(telegram_param_def operatingHours READ operatingHours NOTIFY operatingHoursChanged)
    Q_PROPERTY(telegram_param_def operatingHoursSinceLastService READ operatingHoursSinceLastService
                   NOTIFY operatingHoursSinceLastServiceChanged)

    Q_PROPERTY(
        bool switchPinCodeEnabled READ switchPinCodeEnabled NOTIFY switchPinCodeEnabledChanged)
    Q_PROPERTY(bool switchStartButtonIndividualMassage READ switchStartButtonIndividualMassage
                   NOTIFY switchStartButtonIndividualMassageChanged)
    Q_PROPERTY(
        bool switchLedSpaActivated READ switchLedSpaActivated NOTIFY switchLedSpaActivatedChanged)
    Q_PROPERTY(bool switchButtonMassageSettings READ switchButtonMassageSettings NOTIFY
                   switchButtonMassageSettingsChanged)
    Q_PROPERTY(bool switchIndividualMassageStyle READ switchIndividualMassageStyle NOTIFY
                   switchIndividualMassageStyleChanged)
    Q_PROPERTY(bool switchKeypadTimeSetting READ switchKeypadTimeSetting NOTIFY
                   switchKeypadTimeSettingChanged)
    Q_PROPERTY(bool switchPayment READ switchPayment NOTIFY switchPaymentChanged)
    Q_PROPERTY(bool switchTimeSetting READ switchTimeSetting NOTIFY switchTimeSettingChanged)
    Q_PROPERTY(bool switchNfcTagCreditFunction READ switchNfcTagCreditFunction NOTIFY
                   switchNfcTagCreditFunctionChanged)
    Q_PROPERTY(bool switchSaveRecordingAfterSession READ switchSaveRecordingAfterSession NOTIFY
                   switchSaveRecordingAfterSessionChanged)
    Q_PROPERTY(bool switchLoadRecord READ switchLoadRecord NOTIFY switchLoadRecordChanged)
    Q_PROPERTY(bool switchAudioActive READ switchAudioActive NOTIFY switchAudioActiveChanged)
    Q_PROPERTY(
        bool switchBluetoothActive READ switchBluetoothActive NOTIFY switchBluetoothActiveChanged)
    Q_PROPERTY(bool switchUnitSystem READ switchUnitSystem NOTIFY switchUnitSystemChanged)
    Q_PROPERTY(bool switchKeyLock READ switchKeyLock NOTIFY switchKeyLockChanged)
    Q_PROPERTY(bool switchHomeRun READ switchHomeRun NOTIFY switchHomeRunChanged)
    Q_PROPERTY(bool switchNfcCardInit READ switchNfcCardInit NOTIFY switchNfcCardInitChanged)
    Q_PROPERTY(bool switchRotateWindow READ switchRotateWindow NOTIFY switchRotateWindowChanged)
    Q_PROPERTY(bool switchWaterMixerOn READ switchWaterMixerOn NOTIFY switchWaterMixerOnChanged)
    Q_PROPERTY(bool switchPressureLimiterTemperatureOn READ switchPressureLimiterTemperatureOn
                   NOTIFY switchPressureLimiterTemperatureOnChanged)
    Q_PROPERTY(bool switchVoiceGuideOn READ switchVoiceGuideOn NOTIFY switchVoiceGuideOnChanged)
    Q_PROPERTY(bool switchDemoModeOn READ switchDemoModeOn NOTIFY switchDemoModeOnChanged)
    Q_PROPERTY(bool switchCleanDeviceOn READ switchCleanDeviceOn NOTIFY switchCleanDeviceOnChanged)
    Q_PROPERTY(bool switchQuickStartOn READ switchQuickStartOn NOTIFY switchQuickStartOnChanged)

    Q_PROPERTY(
        software_online_list mainControlInfo READ mainControlInfo NOTIFY mainControlInfoChanged)
    Q_PROPERTY(software_online_list node1Info READ node1Info NOTIFY node1InfoChanged)
    Q_PROPERTY(software_online_list node2Info READ node2Info NOTIFY node2InfoChanged)
    Q_PROPERTY(software_online_list node3Info READ node3Info NOTIFY node3InfoChanged)
    Q_PROPERTY(software_online_list node4Info READ node4Info NOTIFY node4InfoChanged)
    Q_PROPERTY(software_online_list controlCenterInfo READ controlCenterInfo NOTIFY
                   controlCenterInfoChanged)
    Q_PROPERTY(software_online_list keyToneControllerInfo READ keyToneControllerInfo NOTIFY
                   keyToneControllerInfoChanged)
    Q_PROPERTY(software_online_list bluetoothControllerInfo READ bluetoothControllerInfo NOTIFY
                   bluetoothControllerInfoChanged)
    Q_PROPERTY(software_online_list nfcControllerInfo READ nfcControllerInfo NOTIFY
                   nfcControllerInfoChanged)
    Q_PROPERTY(software_online_list evaControllerInfo READ evaControllerInfo NOTIFY
                   evaControllerInfoChanged)
    Q_PROPERTY(software_online_list audioControllerInfo READ audioControllerInfo NOTIFY
                   audioControllerInfoChanged)
    Q_PROPERTY(software_online_list watchDogInfo READ watchDogInfo NOTIFY watchDogInfoChanged)
    Q_PROPERTY(software_online_list led1ControllerInfo READ led1ControllerInfo NOTIFY
                   led1ControllerInfoChanged)
    Q_PROPERTY(software_online_list led2ControllerInfo READ led2ControllerInfo NOTIFY
                   led2ControllerInfoChanged)
    Q_PROPERTY(software_online_list remoteControllerInfo READ remoteControllerInfo NOTIFY
                   remoteControllerInfoChanged)
    // The panel's own software version (major, minor, … from the system's
    // version file), for the version pop-up; empty when the file is missing.
    Q_PROPERTY(QStringList softwareVersionList READ softwareVersionList NOTIFY
                   softwareVersionListChanged)

    Q_PROPERTY(bool commToControlUnitFailed READ commToControlUnitFailed NOTIFY
                   commToControlUnitFailedChanged)
    Q_PROPERTY(EnumProviderClass::APPLIANCE_TYPE applianceType READ applianceType NOTIFY
                   applianceTypeChanged)
    Q_PROPERTY(bool referenceRun2 READ referenceRun2 NOTIFY referenceRun2Changed)
    Q_PROPERTY(EnumProviderClass::ApplicationUpdateState appUpdateState READ appUpdateState NOTIFY
                   appUpdateStateChanged)
    Q_PROPERTY(QString updateBinaryState READ updateBinaryState NOTIFY updateBinaryStateChanged)

public:
    // Takes no parent argument, so the object starts without a QObject parent and whoever creates
    // it decides its lifetime; QML reaches it only through whatever exposes it there.
    DeviceController();
    ~DeviceController() override;

    // Local socket names on which the update service announces a GUI update.
    static const char* const kNotifyUpdateStarting;
    // Same form as kNotifyUpdateStarting: both the pointer and the characters are const, and the
    // value is defined in the source file, so every user shares one string per notice.
    static const char* const kNotifyUpdateSucceeded;
    static const char* const kNotifyUpdateFailed;

    // Each getter returns the stored record by value, a copy of the field, so a caller that keeps
    // the result does not see later reports; for QML to read these properties, telegram_param_def
    // must be known to Qt's meta-type system.
    telegram_param_def currentDeviceState() const { return m_currentDeviceState; }
    telegram_param_def loginTimeout() const { return m_loginTimeout; }
    telegram_param_def setupLoginTimeout() const { return m_setupLoginTimeout; }
    telegram_param_def sessionCode() const { return m_sessionCode; }
    telegram_param_def setupCode() const { return m_setupCode; }
    telegram_param_def followUpCoolingValve() const { return m_followUpCoolingValve; }
    telegram_param_def followUpAmbientLight() const { return m_followUpAmbientLight; }
    telegram_param_def setpointWaterTemperature() const { return m_setpointWaterTemperature; }
    telegram_param_def currentWaterTemperature() const { return m_currentWaterTemperature; }
    telegram_param_def audioVolumeStandby() const { return m_audioVolumeStandby; }
    telegram_param_def audioVolumeSessionStart() const { return m_audioVolumeSessionStart; }
    telegram_param_def basicVolume() const { return m_basicVolume; }
    telegram_param_def voiceVolume() const { return m_voiceVolume; }
    telegram_param_def audioBass() const { return m_audioBass; }
    telegram_param_def audioTreble() const { return m_audioTreble; }
    telegram_param_def waterMixerTimer() const { return m_waterMixerTimer; }
    telegram_param_def pressureLimiterTemperature() const { return m_pressureLimiterTemperature; }
    telegram_param_def pressureLimiterLowering() const { return m_pressureLimiterLowering; }
    telegram_param_def operatingHours() const { return m_operatingHours; }
    telegram_param_def operatingHoursSinceLastService() const
    {
        return m_operatingHoursSinceLastService;
    }

    // The switch getters read plain bools whose member initializers are all false, so every switch
    // reads as off until something stores a reported state.
    bool switchPinCodeEnabled() const { return m_switchPinCodeEnabled; }
    bool switchStartButtonIndividualMassage() const { return m_switchStartButtonIndividualMassage; }
    bool switchLedSpaActivated() const { return m_switchLedSpaActivated; }
    bool switchButtonMassageSettings() const { return m_switchButtonMassageSettings; }
    bool switchIndividualMassageStyle() const { return m_switchIndividualMassageStyle; }
    bool switchKeypadTimeSetting() const { return m_switchKeypadTimeSetting; }
    bool switchPayment() const { return m_switchPayment; }
    bool switchTimeSetting() const { return m_switchTimeSetting; }
    bool switchNfcTagCreditFunction() const { return m_switchNfcTagCreditFunction; }
    bool switchSaveRecordingAfterSession() const { return m_switchSaveRecordingAfterSession; }
    bool switchLoadRecord() const { return m_switchLoadRecord; }
    bool switchAudioActive() const { return m_switchAudioActive; }
    bool switchBluetoothActive() const { return m_switchBluetoothActive; }
    bool switchUnitSystem() const { return m_switchUnitSystem; }
    bool switchKeyLock() const { return m_switchKeyLock; }
    bool switchHomeRun() const { return m_switchHomeRun; }
    bool switchNfcCardInit() const { return m_switchNfcCardInit; }
    bool switchRotateWindow() const { return m_switchRotateWindow; }
    bool switchWaterMixerOn() const { return m_switchWaterMixerOn; }
    bool switchPressureLimiterTemperatureOn() const { return m_switchPressureLimiterTemperatureOn; }
    bool switchVoiceGuideOn() const { return m_switchVoiceGuideOn; }
    bool switchDemoModeOn() const { return m_switchDemoModeOn; }
    bool switchCleanDeviceOn() const { return m_switchCleanDeviceOn; }
    bool switchQuickStartOn() const { return m_switchQuickStartOn; }

    // Version records are returned by value as well; the fields have no initializer, so until a
    // value is stored each holds whatever a default-constructed software_online_list contains.
    software_online_list mainControlInfo() const { return m_mainControlInfo; }
    software_online_list node1Info() const { return m_node1Info; }
    software_online_list node2Info() const { return m_node2Info; }
    software_online_list node3Info() const { return m_node3Info; }
    software_online_list node4Info() const { return m_node4Info; }
    software_online_list controlCenterInfo() const { return m_controlCenterInfo; }
    software_online_list keyToneControllerInfo() const { return m_keyToneControllerInfo; }
    software_online_list bluetoothControllerInfo() const { return m_bluetoothControllerInfo; }
    software_online_list nfcControllerInfo() const { return m_nfcControllerInfo; }
    software_online_list evaControllerInfo() const { return m_evaControllerInfo; }
    software_online_list audioControllerInfo() const { return m_audioControllerInfo; }
    software_online_list watchDogInfo() const { return m_watchDogInfo; }
    software_online_list led1ControllerInfo() const { return m_led1ControllerInfo; }
    software_online_list led2ControllerInfo() const { return m_led2ControllerInfo; }
    software_online_list remoteControllerInfo() const { return m_remoteControllerInfo; }
    // Unlike the telegram properties, this one has a public C++ setter, but it is not Q_INVOKABLE,
    // so QML can read the list and never change it.
    QStringList softwareVersionList() const { return m_softwareVersionList; }
    // Set by the application controller once it has read the version file.
    void setSoftwareVersionList(const QStringList& versions);

    // The status getters read fields with explicit starting values, NOT_INITIALIZED for the
    // appliance type and UPDATE_APPLICATION_UNDEFINED_STATE for the update state, so a screen can
    // tell a value that is not yet known from a real one.
    bool commToControlUnitFailed() const { return m_commToControlUnitFailed; }
    EnumProviderClass::APPLIANCE_TYPE applianceType() const { return m_applianceType; }
    bool referenceRun2() const { return m_referenceRun2; }
    EnumProviderClass::ApplicationUpdateState appUpdateState() const { return m_appUpdateState; }
    // No public setter exists for this text, so outside code can only read it; inside the class it
    // changes through the private setUpdateBinaryState, which pairs with updateBinaryStateChanged.
    QString updateBinaryState() const { return m_updateBinaryState; }

    // Written by the telegram manager, the application controller and the
    // main control decoder; each emits only on a change.
    void setCommToControlUnitFailed(bool failed);
    void setApplianceType(EnumProviderClass::APPLIANCE_TYPE type);
    void setReferenceRun2(bool active);
    void setAppUpdateState(EnumProviderClass::ApplicationUpdateState state);

    // Parameter writes (value, action or other field of the stored record).
    Q_INVOKABLE void setCurrentDeviceState(EnumProviderClass::CURRENT_DEVICE_STATUS state);
    // Takes a raw step number rather than the CURRENT_DEVICE_STATUS enum that
    // setCurrentDeviceState takes; at uint16_t width it is limited to 0 through 65535, the same
    // width getReadableDeviceState accepts.
    Q_INVOKABLE void setCurrentDeviceStateStep(uint16_t step);
    // The two time-out setters take a plain int32_t with no unit in the type, so the caller must
    // pass the number in the form the control unit expects.
    Q_INVOKABLE void setLoginTimeout(int32_t value);
    Q_INVOKABLE void setSetupLoginTimeout(int32_t value);
    Q_INVOKABLE void setSessionCode(int32_t code);
    // setSessionCode and this method take the same int32_t, so the method called, not the
    // argument, decides whether the code is stored or checked; the same holds for setSetupCode and
    // verifySetupCode.
    Q_INVOKABLE void verifySessionCode(int32_t code);
    Q_INVOKABLE void setSetupCode(int32_t code);
    Q_INVOKABLE void verifySetupCode(int32_t code);
    // Takes no argument, so it sends only an action for the set-up code record, with no code value
    // attached.
    Q_INVOKABLE void nopActionSetupCode();
    Q_INVOKABLE void setFollowUpCoolingValve(int32_t value);
    Q_INVOKABLE void setFollowUpAmbientLight(int32_t value);
    // Parameters that take both kinds of write have two distinctly named setters, …Value for an
    // int32_t and the plain name for an ACTION. QML passes enum values as plain numbers, so the
    // separate names keep a QML call unambiguous.
    Q_INVOKABLE void setSetpointWaterTemperatureValue(int32_t value);
    Q_INVOKABLE void setSetpointWaterTemperature(EnumProviderClass::ACTION action);
    // The current water temperature also has value and action setters, although it is a measured
    // reading; like the other setters, it leaves the getter unchanged until a report comes back.
    Q_INVOKABLE void setCurrentWaterTemperatureValue(int32_t value);
    Q_INVOKABLE void setCurrentWaterTemperature(EnumProviderClass::ACTION action);
    // The two audio start levels take their argument as steps, while the basic and voice volumes
    // take a value; keep the number in the scale each method names.
    Q_INVOKABLE void setAudioVolumeStandby(int32_t steps);
    Q_INVOKABLE void setAudioVolumeSessionStart(int32_t steps);
    Q_INVOKABLE void setBasicVolume(int32_t value);
    Q_INVOKABLE void setVoiceVolume(int32_t value);
    Q_INVOKABLE void setAudioBassValue(int32_t value);
    Q_INVOKABLE void setAudioBass(EnumProviderClass::ACTION action);
    Q_INVOKABLE void setAudioTrebleValue(int32_t value);
    Q_INVOKABLE void setAudioTreble(EnumProviderClass::ACTION action);
    Q_INVOKABLE void setWaterMixerTimerValue(int32_t value);
    Q_INVOKABLE void setWaterMixerTimer(EnumProviderClass::ACTION action);
    Q_INVOKABLE void setPressureLimiterTemperatureValue(int32_t value);
    Q_INVOKABLE void setPressureLimiterTemperature(EnumProviderClass::ACTION action);
    Q_INVOKABLE void setPressureLimiterLoweringValue(int32_t value);
    Q_INVOKABLE void setPressureLimiterLowering(EnumProviderClass::ACTION action);
    // The operating-hour counters have only value setters, with no ACTION form.
    Q_INVOKABLE void setOperatingHours(int32_t value);
    Q_INVOKABLE void setOperatingHoursSinceLastService(int32_t value);
    // Takes no argument; it is a single call with no value to check, so a screen should confirm
    // with the user before making it.
    Q_INVOKABLE void resetSystem();

    // Set-up switch writes: one bit of the set-up switches record each.
    Q_INVOKABLE void setSwitchLedSpaActivated(bool on);
    Q_INVOKABLE void setSwitchButtonMassageSettings(bool on);
    Q_INVOKABLE void setSwitchIndividualMassageStyle(bool on);
    Q_INVOKABLE void setSwitchKeypadTimeSetting(bool on);
    Q_INVOKABLE void setSwitchTimeSetting(bool on);
    Q_INVOKABLE void setSwitchSaveRecordingAfterSession(bool on);
    Q_INVOKABLE void setSwitchLoadRecord(bool on);
    Q_INVOKABLE void setSwitchAudioActive(bool on);
    Q_INVOKABLE void setSwitchBluetoothActive(bool on);
    Q_INVOKABLE void setSwitchUnitSystem(bool on);
    Q_INVOKABLE void setSwitchKeyLock(bool on);
    Q_INVOKABLE void setSwitchHomeRun(bool on);
    Q_INVOKABLE void setSwitchNfcCardInit(bool on);
    Q_INVOKABLE void setSwitchRotateWindow(bool on);
    Q_INVOKABLE void setSwitchWaterMixerOn(bool on);
    Q_INVOKABLE void setSwitchPressureLimiterTemperatureOn(bool on);
    Q_INVOKABLE void setSwitchVoiceGuideOn(bool on);
    Q_INVOKABLE void setSwitchDemoModeOn(bool on);
    Q_INVOKABLE void setSwitchCleanDeviceOn(bool on);
    Q_INVOKABLE void setSwitchQuickStartOn(bool on);
    // The payment, NFC credit and PIN-code switches have no single-switch setters among the switch
    // writes; this call takes all three flags at once, which fits the set and clear masks of
    // writeSetupSwitches.
    Q_INVOKABLE void setPaymentMode(bool payment, bool nfc, bool pinCode);

    // Takes a raw uint16_t rather than EnumProviderClass::PARAM_ID, so QML can pass any number in
    // 0 through 65535, and nothing in the type stops an id the unit does not know.
    Q_INVOKABLE void requestValues(uint16_t param_id);
    Q_INVOKABLE void onPlayTouchSound();
    // Const, like the other file queries, so asking changes no property and emits no signal.
    Q_INVOKABLE bool videoFileExist() const;
    // The standby video the video screen plays ("/media/sd_card/videos/…").
    Q_INVOKABLE QString standbyVideoFile() const;
    // A file URL for a platform path (SD card pictures and videos), resolved
    // the way every platform path of the program is.
    Q_INVOKABLE QUrl platformFileUrl(const QString& absolutePath) const;
    // Whether a platform path names a readable file: screens ask before they
    // show an SD card picture, so a missing one costs no warning in the log.
    Q_INVOKABLE bool platformFileExists(const QString& absolutePath) const;
    // Takes no argument; the file name comes from the moment of the call, and the static
    // screenshotFileName gives that naming without needing an instance.
    Q_INVOKABLE void makeScreenshot();
    // Returns nothing, so its outcome is not known when the call returns. Progress and errors
    // arrive later through updateBinaryState and the private finished and error slots of the copy
    // and sync processes.
    Q_INVOKABLE void startUpdateBinary();

    // Both unit-name getters are const and take no argument, so the text they return depends only
    // on the controller's stored state.
    Q_INVOKABLE QString getUnitOfLength() const;
    Q_INVOKABLE QString getUnitOfTemperatureScale() const;
    // Body size crosses the bus as an int32_t in both directions: convert a reported value with
    // the From form before showing it, and an entered value with the To form before writing it.
    // Applying either twice gives a wrong number.
    Q_INVOKABLE int32_t convertUnitOfLengthFromController(int32_t bodySize) const;
    Q_INVOKABLE int32_t convertUnitOfLengthToController(int32_t bodySize) const;
    // The same pairing for temperatures: for example, a setpoint entered on screen goes through
    // the To form before setSetpointWaterTemperatureValue, and a setpoint report goes through the
    // From form before it is shown.
    Q_INVOKABLE int32_t convertUnitOfTemperatureScaleFromController(int32_t temp) const;
    Q_INVOKABLE int32_t convertUnitOfTemperatureScaleToController(int32_t temp) const;
    // Takes the raw state number as uint16_t, the same width that setCurrentDeviceStateStep uses,
    // and returns text meant for display rather than a value to send back.
    Q_INVOKABLE QString getReadableDeviceState(uint16_t val) const;
    Q_INVOKABLE QString convertIntToHexString(int value) const;
    // The digit count is a plain int, while the value is an int32_t like the parameter values, so
    // reported numbers can be formatted straight from a record field.
    Q_INVOKABLE QString appendLeadingZeros(int32_t value, int digits) const;
    // The address is eight bits wide, so it ranges from 0 to 255; the method is const and returns
    // a name string for display.
    Q_INVOKABLE QString getDeviceName(uint8_t iicAddress) const;

    // Name of the screenshot file for a moment: sorts and reads by date.
    static QString screenshotFileName(const QDateTime& when);
    // Describes a process error kind the way the update status shows it.
    static QString processErrorText(QProcess::ProcessError error);

public slots:
    // These slots are the only public members that take a whole telegram_param_def, so they are
    // the route by which outside code fills the mirrored records. Each takes its record by value
    // and pairs with the argument-free signal of the same property.
    void onCurrentDeviceStateChanged(telegram_param_def currentDeviceState);
    void onLoginTimeoutChanged(telegram_param_def loginTimeout);
    void onSetupLoginTimeoutChanged(telegram_param_def setupLoginTimeout);
    void onSessionCodeChanged(telegram_param_def sessionCode);
    void onSetupCodeChanged(telegram_param_def setupCode);
    void onFollowUpCoolingValveChanged(telegram_param_def followUpCoolingValve);
    void onFollowUpAmbientLightChanged(telegram_param_def followUpAmbientLight);
    void onSetpointWaterTemperatureChanged(telegram_param_def setpointWaterTemperature);
    void onCurrentWaterTemperatureChanged(telegram_param_def currentWaterTemperature);
    void onAudioVolumeStandbyChanged(telegram_param_def audioVolumeStandby);
    void onAudioVolumeSessionStartChanged(telegram_param_def audioVolumeSessionStart);
    void onBasicVolumeChanged(telegram_param_def basicVolume);
    void onVoiceVolumeChanged(telegram_param_def voiceVolume);
    void onAudioBassChanged(telegram_param_def audioBass);
    void onAudioTrebleChanged(telegram_param_def audioTreble);
    void onWaterMixerTimerChanged(telegram_param_def waterMixerTimer);
    void onPressureLimiterTemperatureChanged(telegram_param_def pressureLimiterTemperature);
    void onPressureLimiterLoweringChanged(telegram_param_def pressureLimiterLowering);
    void onOperatingHoursChanged(telegram_param_def operatingHours);
    // Both operating-hour records arrive through their own slots, so one can change on screen
    // without the other.
    void onOperatingHoursSinceLastServiceChanged(telegram_param_def operatingHoursSinceLastService);

    // Each switch arrives as its own bool, including the payment, NFC credit, PIN-code and
    // start-button switches, which have no single-switch write method here.
    void onSwitchPinCodeEnabledChanged(bool current);
    void onSwitchStartButtonIndividualMassageChanged(bool current);
    void onSwitchLedSpaActivatedChanged(bool current);
    void onSwitchButtonMassageSettingsChanged(bool current);
    void onSwitchIndividualMassageStyleChanged(bool current);
    void onSwitchKeypadTimeSettingChanged(bool current);
    void onSwitchPaymentChanged(bool current);
    void onSwitchTimeSettingChanged(bool current);
    void onSwitchNfcTagCreditFunctionChanged(bool current);
    void onSwitchSaveRecordingAfterSessionChanged(bool current);
    void onSwitchLoadRecordChanged(bool current);
    void onSwitchAudioActiveChanged(bool current);
    void onSwitchBluetoothActiveChanged(bool current);
    void onSwitchUnitSystemChanged(bool current);
    void onSwitchKeyLockChanged(bool current);
    void onSwitchHomeRunChanged(bool current);
    void onSwitchNfcCardInitChanged(bool current);
    void onSwitchRotateWindowChanged(bool current);
    void onSwitchWaterMixerOnChanged(bool current);
    void onSwitchPressureLimiterTemperatureOnChanged(bool current);
    void onSwitchVoiceGuideOnChanged(bool current);
    void onSwitchDemoModeOnChanged(bool current);
    void onSwitchCleanDeviceOnChanged(bool current);
    void onSwitchQuickStartOnChanged(bool current);

    // Each bus node's version record arrives through its own slot by value, so one node going
    // offline or changing version touches only its own property.
    void onMainControlInfoChanged(software_online_list currentInfo);
    void onNode1InfoChanged(software_online_list currentInfo);
    void onNode2InfoChanged(software_online_list currentInfo);
    void onNode3InfoChanged(software_online_list currentInfo);
    void onNode4InfoChanged(software_online_list currentInfo);
    void onControlCenterInfoChanged(software_online_list currentInfo);
    void onKeyToneControllerInfoChanged(software_online_list currentInfo);
    void onBluetoothControllerInfoChanged(software_online_list currentInfo);
    void onNfcControllerInfoChanged(software_online_list currentInfo);
    void onEvaControllerInfoChanged(software_online_list currentInfo);
    void onAudioControllerInfoChanged(software_online_list currentInfo);
    void onWatchDogInfoChanged(software_online_list currentInfo);
    void onLed1ControllerInfoChanged(software_online_list currentInfo);
    void onLed2ControllerInfoChanged(software_online_list currentInfo);
    void onRemoteControllerInfoChanged(software_online_list currentInfo);

signals:
    // Change signals carry no argument: a receiver reads the new state through the matching
    // getter, and QML bindings on the property re-evaluate when the signal fires.
    void currentDeviceStateChanged();
    void loginTimeoutChanged();
    void setupLoginTimeoutChanged();
    void sessionCodeChanged();
    void setupCodeChanged();
    void followUpCoolingValveChanged();
    void followUpAmbientLightChanged();
    // Spelled with a capital P, unlike the setpointWaterTemperature property, but it is that
    // property's NOTIFY signal, so a C++ connect or a QML onSetPointWaterTemperatureChanged
    // handler must use this spelling.
    void setPointWaterTemperatureChanged();
    void currentWaterTemperatureChanged();
    void audioVolumeStandbyChanged();
    void audioVolumeSessionStartChanged();
    void basicVolumeChanged();
    void voiceVolumeChanged();
    void audioBassChanged();
    void audioTrebleChanged();
    void waterMixerTimerChanged();
    void pressureLimiterTemperatureChanged();
    void pressureLimiterLoweringChanged();
    void operatingHoursChanged();
    void operatingHoursSinceLastServiceChanged();

    // One signal for each switch, so a screen bound to one switch does not re-evaluate when
    // another changes.
    void switchPinCodeEnabledChanged();
    void switchStartButtonIndividualMassageChanged();
    void switchLedSpaActivatedChanged();
    void switchButtonMassageSettingsChanged();
    void switchIndividualMassageStyleChanged();
    void switchKeypadTimeSettingChanged();
    void switchPaymentChanged();
    void switchTimeSettingChanged();
    void switchNfcTagCreditFunctionChanged();
    void switchSaveRecordingAfterSessionChanged();
    void switchLoadRecordChanged();
    void switchAudioActiveChanged();
    void switchBluetoothActiveChanged();
    void switchUnitSystemChanged();
    void switchKeyLockChanged();
    void switchHomeRunChanged();
    void switchNfcCardInitChanged();
    void switchRotateWindowChanged();
    void switchWaterMixerOnChanged();
    void switchPressureLimiterTemperatureOnChanged();
    void switchVoiceGuideOnChanged();
    void switchDemoModeOnChanged();
    void switchCleanDeviceOnChanged();
    void switchQuickStartOnChanged();

    void mainControlInfoChanged();
    void node1InfoChanged();
    void node2InfoChanged();
    void node3InfoChanged();
    void node4InfoChanged();
    void controlCenterInfoChanged();
    void keyToneControllerInfoChanged();
    void bluetoothControllerInfoChanged();
    void nfcControllerInfoChanged();
    void evaControllerInfoChanged();
    void audioControllerInfoChanged();
    void watchDogInfoChanged();
    void led1ControllerInfoChanged();
    void led2ControllerInfoChanged();
    void remoteControllerInfoChanged();
    // The only NOTIFY signal here whose property is set through a public setter rather than a
    // slot.
    void softwareVersionListChanged();

    // Link and status signals; appUpdateStateChanged and updateBinaryStateChanged track the same
    // self-update from two sides, an enum state and a display text.
    void commToControlUnitFailedChanged();
    void applianceTypeChanged();
    void referenceRun2Changed();
    void appUpdateStateChanged();
    void updateBinaryStateChanged();

    // Emitted by the device-state step when the unit asks for payment.
    void showNfcPayPopup();
    void showPinCodePayPopup();

private slots:
    // These handlers share the void() signature that listenForNotice takes as a member pointer, so
    // each can be passed to it directly; one runs per notice name.
    void onUpdateStartingConnected();
    void onUpdateSucceededConnected();
    void onUpdateFailedConnected();
    // The signature matches QProcess::finished. When exitStatus is QProcess::CrashExit, exitCode
    // carries no meaningful result, so only a normal exit with code 0 counts as success.
    void onCopyFinished(int exitCode, QProcess::ExitStatus exitStatus);
    // Matches QProcess::errorOccurred. A process that fails to start reports
    // QProcess::FailedToStart here and never emits finished, so this slot can be the only report
    // of the copy step.
    void onCopyError(QProcess::ProcessError error);
    // Same shape as onCopyFinished, for the sync step that follows the binary replacement.
    void onSyncFinished(int exitCode, QProcess::ExitStatus exitStatus);
    // As with the copy step, a sync process that fails to start reaches only this slot, so the
    // update chain can end here without onSyncFinished ever running.
    void onSyncError(QProcess::ProcessError error);

private:
    // Takes one of the kNotify… names and a no-argument member slot; its QLocalServer pointer
    // result matches the type of the three m_update…Server fields, one per notice.
    QLocalServer* listenForNotice(const char* name, void (DeviceController::*handler)());
    // Takes the server as an argument, so the three notice handlers can share it. A QLocalServer
    // keeps incoming connections queued until nextPendingConnection takes them, up to
    // maxPendingConnections.
    void acceptPending(QLocalServer* server);
    // Takes a copy of the stored record plus a parameter id and an int32_t, so it can fill in the
    // new value without touching the mirrored field the getters return.
    void writeParamValue(telegram_param_def record, EnumProviderClass::PARAM_ID id, int32_t value);
    // The action form of writeParamValue: the same record copy and id, with an ACTION instead of a
    // number.
    void writeParamAction(telegram_param_def record, EnumProviderClass::PARAM_ID id,
                          EnumProviderClass::ACTION action);
    // Two 32-bit masks let one write raise some switch bits and drop others together. For example,
    // raising bit 2 while dropping bit 5 would be setMask 0x4 and clearMask 0x20; a bit present in
    // both masks has no clear meaning.
    void writeSetupSwitches(quint32 setMask, quint32 clearMask);
    // The single-switch form, taking one SETUP_SWITCHES bit and its wanted state; setPaymentMode
    // needs three bits at once and fits writeSetupSwitches instead.
    void writeSwitch(EnumProviderClass::SETUP_SWITCHES bit, bool on);
    // Private, so the update text changes only from inside the class; it pairs with
    // updateBinaryStateChanged for the QML status line.
    void setUpdateBinaryState(const QString& text);
    // Returns success as a bool and hands the reason back through the QString pointer, so a caller
    // must pass a valid QString to fill.
    bool replaceBinary(QString* error);

    // The records have no member initializers and start as default-constructed telegram_param_def
    // values until a slot stores a report.
    telegram_param_def m_currentDeviceState;
    telegram_param_def m_loginTimeout;
    telegram_param_def m_setupLoginTimeout;
    telegram_param_def m_sessionCode;
    telegram_param_def m_setupCode;
    telegram_param_def m_followUpCoolingValve;
    telegram_param_def m_followUpAmbientLight;
    telegram_param_def m_setpointWaterTemperature;
    telegram_param_def m_currentWaterTemperature;
    telegram_param_def m_audioVolumeStandby;
    telegram_param_def m_audioVolumeSessionStart;
    telegram_param_def m_basicVolume;
    telegram_param_def m_voiceVolume;
    telegram_param_def m_audioBass;
    telegram_param_def m_audioTreble;
    telegram_param_def m_waterMixerTimer;
    telegram_param_def m_pressureLimiterTemperature;
    telegram_param_def m_pressureLimiterLowering;
    telegram_param_def m_operatingHours;
    telegram_param_def m_operatingHoursSinceLastService;

    // All switches start false, so before the first switch report the screens see every set-up
    // option as off.
    bool m_switchPinCodeEnabled = false;
    bool m_switchStartButtonIndividualMassage = false;
    bool m_switchLedSpaActivated = false;
    bool m_switchButtonMassageSettings = false;
    bool m_switchIndividualMassageStyle = false;
    bool m_switchKeypadTimeSetting = false;
    bool m_switchPayment = false;
    bool m_switchTimeSetting = false;
    bool m_switchNfcTagCreditFunction = false;
    bool m_switchSaveRecordingAfterSession = false;
    bool m_switchLoadRecord = false;
    bool m_switchAudioActive = false;
    bool m_switchBluetoothActive = false;
    bool m_switchUnitSystem = false;
    bool m_switchKeyLock = false;
    bool m_switchHomeRun = false;
    bool m_switchNfcCardInit = false;
    bool m_switchRotateWindow = false;
    bool m_switchWaterMixerOn = false;
    bool m_switchPressureLimiterTemperatureOn = false;
    bool m_switchVoiceGuideOn = false;
    bool m_switchDemoModeOn = false;
    bool m_switchCleanDeviceOn = false;
    bool m_switchQuickStartOn = false;

    // The version records start default-constructed and are replaced whole by the matching slot.
    software_online_list m_mainControlInfo;
    software_online_list m_node1Info;
    software_online_list m_node2Info;
    software_online_list m_node3Info;
    software_online_list m_node4Info;
    software_online_list m_controlCenterInfo;
    software_online_list m_keyToneControllerInfo;
    software_online_list m_bluetoothControllerInfo;
    software_online_list m_nfcControllerInfo;
    software_online_list m_evaControllerInfo;
    software_online_list m_audioControllerInfo;
    software_online_list m_watchDogInfo;
    software_online_list m_led1ControllerInfo;
    software_online_list m_led2ControllerInfo;
    software_online_list m_remoteControllerInfo;
    // Starts empty; setSoftwareVersionList fills it.
    QStringList m_softwareVersionList;

    // A failed link starts as false, so the panel does not flag a fault before the link has been
    // checked.
    bool m_commToControlUnitFailed = false;
    EnumProviderClass::APPLIANCE_TYPE m_applianceType = EnumProviderClass::NOT_INITIALIZED;
    bool m_referenceRun2 = false;
    // The undefined state is the starting point, before any notice from the update service has
    // arrived.
    EnumProviderClass::ApplicationUpdateState m_appUpdateState =
        EnumProviderClass::UPDATE_APPLICATION_UNDEFINED_STATE;
    // Starts as an empty QString, so the update status line shows nothing until
    // setUpdateBinaryState writes it.
    QString m_updateBinaryState;

    // All three start as nullptr, so any code that uses them before listenForNotice has run, or
    // after it has failed, must check for null.
    QLocalServer* m_updateStartingServer = nullptr;
    QLocalServer* m_updateSucceededServer = nullptr;
    QLocalServer* m_updateFailedServer = nullptr;

    // The self-update chain: copy beside the target, replace, sync, reboot.
    QProcess m_copyProcess;
    // Both processes are members rather than pointers, so they live and die with the controller;
    // m_syncProcess is declared last and destroyed first. Destroying a QProcess that is still
    // running kills it.
    QProcess m_syncProcess;
};
