/*
 * Owns the application's controllers, publishes them and the list models to QML, and uses a state
 * machine to choose which screen main.qml shows. init() needs a live engine. It registers
 * meta-types, sets the context properties and builds the screen states. It then asks the control
 * unit for the starting parameters and reads the installed software versions. No QML is loaded
 * there. initDeviceType() picks a theme from the appliance type, and its finished signal loads
 * main.qml or a reset screen and starts the state machine. A communication timer, restarted from
 * outside, marks the control unit as unreachable when it runs out.
 */
#include "applicationcontroller.h"

#include "appstate.h"
#include "softwareversionreader.h"
#include "systempath.h"
#include "telegrammanager.h"

#include "controllers/errorhistorymodel.h"
#include "controllers/languagemodel.h"
#include "controllers/quickstartbuttoninfo.h"
#include "controllers/quickstartbuttoninfomodel.h"
#include "controllers/softwareinfomodel.h"
#include "types/errorhistorylist.h"
#include "types/recordclinicstep.h"
#include "types/softwareonlinelist.h"

#include <vantoui/stylingcontroller.h>

#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QState>

Q_LOGGING_CATEGORY(lcApp, "vanto.appcontroller")

namespace {
// Set by the constructor and cleared by the destructor. existingInstance() therefore returns null
// before instance() is first called and after the controller is destroyed, and it never creates
// one.
ApplicationController* createdInstance = nullptr;
}

ApplicationController* ApplicationController::instance()
{
    // Function-local static, built on the first call and destroyed at program exit.
    static ApplicationController controller;
    return &controller;
}

ApplicationController* ApplicationController::existingInstance()
{
    return createdInstance;
}

ApplicationController::ApplicationController()
{
    createdInstance = this;
    // Only the interval is set here. The timer does not run until restartCommTimer() starts it.
    m_commTimer.setInterval(CommTimeoutMs);
    // The checksum scan may have finished before this controller existed.
    const TelegramManager* manager = TelegramManager::instance();
    if (manager->crc32Known())
        m_softwareLicenseInfoController.setCrcHash(
            TelegramManager::crc32Text(manager->crc32Value()));
}

ApplicationController::~ApplicationController()
{
    createdInstance = nullptr;
    m_commTimer.stop();
    if (m_stateMachine.isRunning())
        m_stateMachine.stop();
}

bool ApplicationController::init(QQmlApplicationEngine* engine, QUrl url)
{
    m_mainUrl = url;
    m_engine = engine;
    m_rootContext = engine ? engine->rootContext() : nullptr;
    // A null engine also leaves the context null, so this check returns first in both cases.
    if (!m_rootContext) {
        qCDebug(lcApp) << "Context is null";
        return false;
    }
    if (!m_engine) {
        qCDebug(lcApp) << "ENGINE is null";
        return false;
    }

    // Runs before any QML is loaded, so the types, context properties and appState all exist by
    // the time onInitDeviceTypeFinished loads main.qml.
    registerMetaTypes();
    setContextProperties();
    setupStateMachine();

    // UniqueConnection stops a repeated init() from connecting these twice, which would handle
    // each event twice.
    connect(this, &ApplicationController::initDeviceTypeFinished, this,
            &ApplicationController::onInitDeviceTypeFinished, Qt::UniqueConnection);
    connect(&m_commTimer, &QTimer::timeout, this,
            &ApplicationController::onCommToControlUnitTimedOut, Qt::UniqueConnection);

    // Replies arrive later through the telegram manager; nothing here waits for them.
    requestInitialParameters();
    readSoftwareVersion();
    return true;
}

void ApplicationController::registerMetaTypes()
{
    // Each type is registered under the exact spelling used in signatures, including the
    // const-qualified enum spellings, so name-based signature lookups and queued calls can find a
    // registered type.
    qRegisterMetaType<int8_t>("int8_t");
    qRegisterMetaType<uint8_t>("uint8_t");
    qRegisterMetaType<int16_t>("int16_t");
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<int32_t>("int32_t");
    qRegisterMetaType<telegram_param_def>("telegram_param_def");
    qRegisterMetaType<software_online_list>("software_online_list");
    qRegisterMetaType<error_history_list>("error_history_list");
    qRegisterMetaType<record_clinic_step>("record_clinic_step");
    qRegisterMetaType<EnumProviderClass::ACTION>("const EnumProviderClass::ACTION");
    qRegisterMetaType<EnumProviderClass::PARAM_TYPE>("const EnumProviderClass::PARAM_TYPE");
    qRegisterMetaType<EnumProviderClass::HELPER_ENUMS>("const EnumProviderClass::HELPER_ENUMS");
    qRegisterMetaType<EnumProviderClass::MASSAGE_PROGRAM>(
        "const EnumProviderClass::MASSAGE_PROGRAM");
    qRegisterMetaType<EnumProviderClass::BODY_AREA>("const EnumProviderClass::BODY_AREA");
    qRegisterMetaType<EnumProviderClass::BACKGROUND_PROGRAM>(
        "const EnumProviderClass::BACKGROUND_PROGRAM");
    qRegisterMetaType<EnumProviderClass::QUICK_START_BUTTON_CONFIG>(
        "const EnumProviderClass::QUICK_START_BUTTON_CONFIG");
    qRegisterMetaType<EnumProviderClass::CURRENT_DEVICE_STATUS>(
        "const EnumProviderClass::CURRENT_DEVICE_STATUS");
    qRegisterMetaType<EnumProviderClass::MASSAGE_TYPE>("const EnumProviderClass::MASSAGE_TYPE");
    qRegisterMetaType<EnumProviderClass::OPERATING_MODE>("const EnumProviderClass::OPERATING_MODE");
    qRegisterMetaType<EnumProviderClass::PAUSE_MODE>("const EnumProviderClass::PAUSE_MODE");
    qRegisterMetaType<EnumProviderClass::TEMPERATURE_UNIT>(
        "const EnumProviderClass::TEMPERATURE_UNIT");
    qRegisterMetaType<EnumProviderClass::SHOULDER_WIDTH>("const EnumProviderClass::SHOULDER_WIDTH");
    qRegisterMetaType<EnumProviderClass::AudioSource>("const EnumProviderClass::AudioSource");
    qRegisterMetaType<EnumProviderClass::Language>("const EnumProviderClass::Language");
    qRegisterMetaType<QList<QuickstartButtonInfo*>>("QList<QuickstartButtonInfo*>");
}

void ApplicationController::setContextProperties()
{
    QQmlContext* ctx = m_rootContext;
    ctx->setContextProperty(QStringLiteral("massageController"), &m_massageController);
    ctx->setContextProperty(QStringLiteral("deviceController"), &m_deviceController);
    ctx->setContextProperty(QStringLiteral("languageController"), &m_languageController);
    ctx->setContextProperty(QStringLiteral("spaController"), &m_spaController);
    ctx->setContextProperty(QStringLiteral("mediaController"), &m_mediaController);
    ctx->setContextProperty(QStringLiteral("bluetoothController"), &m_bluetoothController);
    ctx->setContextProperty(QStringLiteral("nfcController"), &m_nfcController);
    ctx->setContextProperty(QStringLiteral("errorController"), &m_errorController);
    ctx->setContextProperty(QStringLiteral("softwareLicenseInfoController"),
                            &m_softwareLicenseInfoController);
    // This model is parented to the context's object rather than to this controller.
    m_quickstartButtonInfoModel = new QuickstartButtonInfoModel(ctx->contextObject());
    ctx->setContextProperty(
        QStringLiteral("quickstartButtonInfoModel"),
        QVariant::fromValue(static_cast<QObject*>(m_quickstartButtonInfoModel)));
    ctx->setContextProperty(QStringLiteral("audioListModel"), &m_audioModel);
    ctx->setContextProperty(QStringLiteral("languageModel"), m_languageController.languageModel());
    // List views of the 32 history slots and the 15 boards' software
    // information, beside the controllers' getters and properties.
    ctx->setContextProperty(QStringLiteral("errorHistoryModel"),
                            new ErrorHistoryModel(&m_errorController));
    // Both models take their controller as QObject parent, so they live as long as it does. Each
    // follows its controller's change signals from construction on.
    ctx->setContextProperty(QStringLiteral("softwareInfoModel"),
                            new SoftwareInfoModel(&m_deviceController));
}

namespace {
// One table row: the controller signal that enters the state and the screen file shown there.
struct ScreenState
{
    void (ApplicationController::*signal)();
    const char* screen;
};

// Entered by, and the screen file shown (relative to main.qml).
const ScreenState ScreenStates[] = {
    {&ApplicationController::goToReferenceRunState, "ReferenceRunView.qml"},
    {&ApplicationController::goToSessionLoginState, "LoginView.qml"},
    {&ApplicationController::goToReadyIdleState, "ReadyStateView.qml"},
    {&ApplicationController::goToChipPaySessionState, "ChipPayReadyStateView.qml"},
    {&ApplicationController::goToCoinSession, "SessionView.qml"},
    {&ApplicationController::goToSetupManagerState, "../qml-psm/MainView.qml"},
    {&ApplicationController::goToDeviceErrorState, "ErrorView.qml"},
    {&ApplicationController::goToTimeSessionState, "SessionView.qml"},
    {&ApplicationController::goToSetupSessionState, "SetupSessionView.qml"},
    {&ApplicationController::goToSoftwareUpdateState, "SoftwareUpdateView.qml"},
    {&ApplicationController::goToManualSessionState, "AdjustMotorPositionView.qml"},
    {&ApplicationController::goToSaveSessionState, "SaveSessionView.qml"},
    {&ApplicationController::goToCleanDeviceState, "CleanDeviceView.qml"},
    {&ApplicationController::goToProgramSessionFreeState, "IndividuallyMassageView.qml"},
    {&ApplicationController::goToUpdateApplicationState, "UpdateApplicationView.qml"},
};
// Indices into ScreenStates, which must be kept in step with the table's order. For example, index
// 1 is the login entry and index 6 the device-error entry.
constexpr int LoginStateIndex = 1;
constexpr int ErrorStateIndex = 6;
constexpr int UpdateApplicationStateIndex = 14;
} // namespace

void ApplicationController::setupStateMachine()
{
    if (m_appState)
        return; // built once; init runs only once in the program anyway
    m_appState = new AppState(m_engine, this);
    // Without a context no states are built. Because m_appState already exists, a later call
    // returns at the check above.
    if (!m_rootContext)
        return;
    m_rootContext->setContextProperty(QStringLiteral("appState"), m_appState);

    constexpr int count = int(sizeof ScreenStates / sizeof ScreenStates[0]);
    // Sized by the table. The states have no parent until addState below hands them to the
    // machine.
    QState* states[count];
    for (int i = 0; i < count; ++i) {
        states[i] = new QState;
        // Entering a state writes its file into appState.currentScreen. The coin and time sessions
        // both write SessionView.qml.
        states[i]->assignProperty(m_appState, "currentScreen",
                                  QString::fromLatin1(ScreenStates[i].screen));
    }
    // Every state but the update-application state can reach every other one;
    // its own signal makes no transition, so a repeated device state does not
    // reload the screen. Nothing leaves the update-application state.
    for (int from = 0; from < count; ++from) {
        if (from == UpdateApplicationStateIndex)
            continue;
        // With 15 entries, each of the 14 states that can be left gets 14 transitions, 196 in all.
        for (int to = 0; to < count; ++to) {
            if (to != from)
                states[from]->addTransition(this, ScreenStates[to].signal, states[to]);
        }
    }
    for (QState* s : states)
        m_stateMachine.addState(s);
    // The machine starts on the login screen. If the machine itself hits an error, it goes to the
    // device-error screen.
    m_stateMachine.setInitialState(states[LoginStateIndex]);
    m_stateMachine.setErrorState(states[ErrorStateIndex]);
}

void ApplicationController::requestInitialParameters()
{
    // Each id is sent as its own request, in this order.
    static const quint16 ids[] = {
        EnumProviderClass::PARAM_CURRENT_DEVICE_STATUS,
        EnumProviderClass::PARAM_SETUP_CODE,
        EnumProviderClass::PARAM_SESSION_CODE,
        EnumProviderClass::PARAM_SETUP_SWITCHES,
        EnumProviderClass::PARAM_FU_SOFTWARE_VERSION,
        EnumProviderClass::PARAM_QUICKSTART_BUTTON_CONFIGURATION,
        EnumProviderClass::PARAM_BLUETOOTH_STATE,
        EnumProviderClass::PARAM_MASSAGE_TIME_MAXIMUM,
        EnumProviderClass::PARAM_BACKGROUND_PROGRAM,
        EnumProviderClass::PARAM_BODY_AREA,
        EnumProviderClass::PARAM_MASSAGE_TYPE,
        EnumProviderClass::PARAM_MASSAGE_PROGRAM,
        EnumProviderClass::PARAM_SPA_AROMA_PROGRAM,
        EnumProviderClass::PARAM_NOZZLE_SPEED,
        EnumProviderClass::PARAM_NOZZLE_PRESSURE_AT_START,
        EnumProviderClass::PARAM_NOZZLE_PRESSURE_MAX,
        EnumProviderClass::PARAM_SPA_COLOR_PROGRAM,
        EnumProviderClass::PARAM_NOZZLE_SPEED,
    };
    TelegramManager* manager = TelegramManager::instance();
    for (quint16 id : ids)
        manager->requestMainControlParam(id);
}

void ApplicationController::readSoftwareVersion()
{
    // Appends rather than replaces, so a second call would add the file's entries again before the
    // whole list is handed on.
    m_softwareVersionList.append(
        SoftwareVersionReader::read(systemPath(QStringLiteral("/etc/sw_versions"))));
    m_deviceController.setSoftwareVersionList(m_softwareVersionList);
}

void ApplicationController::initDeviceType(telegram_param_def applianceType)
{
    using VantoUi::StylingController;
    const qint32 v = applianceType.value;
    // Only the three known types choose a theme; any other value leaves the current styling in
    // place.
    switch (v) {
    case EnumProviderClass::LOUNGE:
        StylingController::getInstance()->Initialize(StylingController::LOUNGE_THEME);
        break;
    case EnumProviderClass::CLINIC:
        StylingController::getInstance()->Initialize(StylingController::ORA_THEME);
        break;
    case EnumProviderClass::US_VERSION:
        StylingController::getInstance()->Initialize(StylingController::US_VERSION_THEME);
        break;
    case EnumProviderClass::NOT_INITIALIZED:
        qCDebug(lcApp) << "Could not initialize device type";
        break;
    default:
        break;
    }
    qCDebug(lcApp).nospace() << "Device type: " << v;
    // Success is a range test, separate from the switch above. Any value from LOUNGE to US_VERSION
    // inclusive counts, so the enum order decides which types load main.qml.
    emit initDeviceTypeFinished(v >= EnumProviderClass::LOUNGE &&
                                v <= EnumProviderClass::US_VERSION);
}

void ApplicationController::onInitDeviceTypeFinished(bool success)
{
    if (!m_engine) {
        qCDebug(lcApp) << "could not init device type";
        return;
    }
    // A repeated appliance-type report only re-applies the theme: loading
    // main.qml a second time would put a second window on the screen.
    if (success && m_mainScreenLoaded)
        return;
    if (success) {
        m_engine->load(m_mainUrl);
        m_mainScreenLoaded = true;
    } else {
        // Every failure loads the reset screen again, even if it was loaded before.
        m_engine->load(QUrl(QStringLiteral("qrc:/qml/ResetDeviceView.qml")));
        qCDebug(lcApp) << "could not init device type";
    }
    // The machine starts only after a successful load has produced a root object. If no root
    // object was created, or the machine already runs, control falls through to the log below.
    if (success && !m_stateMachine.isRunning() && !m_engine->rootObjects().isEmpty()) {
        m_stateMachine.start();
        return;
    }
    qCDebug(lcApp) << "could not init device type";
}

void ApplicationController::onCommToControlUnitTimedOut()
{
    // Only sets the failure flag; nothing here clears it.
    m_deviceController.setCommToControlUnitFailed(true);
}

void ApplicationController::restartCommTimer()
{
    // A restart drops the pending timeout, so the flag is set only after CommTimeoutMs passes with
    // no restart.
    m_commTimer.start(CommTimeoutMs);
}

void ApplicationController::stopForExit()
{
    // Stops the timer and the machine while the controller is still alive, so no timeout or screen
    // change runs during shutdown.
    m_commTimer.stop();
    if (m_stateMachine.isRunning())
        m_stateMachine.stop();
}

void ApplicationController::setSetupSwitches(const telegram_param_def& record)
{
    // Stores a copy only; no signal or other update follows.
    m_setupSwitches = record;
}
