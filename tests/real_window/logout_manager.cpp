// A session manager of the X Session Management Protocol that does one
// thing: it logs its clients out. It prints the SESSION_MANAGER value its
// clients connect with, registers them, and on SIGUSR1 asks each to save
// itself for a shutdown, as a desktop's logout does, then tells it to die.
// It says what happened on standard output, one line an event, and ends when
// its last client has gone (or after 60 s).
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

// Set only by the SIGUSR1 handler; the main loop reads it between polls, which time out every 100
// ms.
volatile std::sig_atomic_t logoutAsked = 0;
// Registered clients in registration order; closeConnection takes them out again.
std::vector<SmsConn> clients;
// ICE connections whose setup was accepted; their descriptors are polled after the listeners'.
std::vector<IceConn> connections;
// Keeps the loop running while clients is still empty because nobody has registered yet.
bool anyoneRegistered = false;

// Flushes after each line so a process reading the pipe sees every event as it happens.
void say(const char* what)
{
    std::printf("%s\n", what);
    std::fflush(stdout);
}

Bool acceptAnyHost(char*) { return True; }

Status registerClient(SmsConn client, SmPointer, char*)
{
    // The generated ID is freed after the reply has used it.
    char* id = SmsGenerateClientID(client);
    const Status status = SmsRegisterClientReply(client, id);
    std::free(id);
    clients.push_back(client);
    anyoneRegistered = true;
    say("registered");
    return status;
}

// Any request to interact is granted at once.
void interactRequest(SmsConn client, SmPointer, int) { SmsInteract(client); }
void interactDone(SmsConn, SmPointer, Bool) {}
void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
// Phase 2 is granted at once.
void saveYourselfPhase2Request(SmsConn client, SmPointer) { SmsSaveYourselfPhase2(client); }

// Every finished save, successful or not, is answered with Die.
void saveYourselfDone(SmsConn client, SmPointer, Bool success)
{
    say(success ? "saved" : "saved without success");
    SmsDie(client);
}

// Frees the reasons, releases SMlib's state for the client, closes its ICE connection without
// shutdown negotiation, and removes the first match from each list.
void closeConnection(SmsConn client, SmPointer, int count, char** reasons)
{
    IceConn connection = SmsGetIceConnection(client);
    SmFreeReasons(count, reasons);
    SmsCleanUp(client);
    IceSetShutdownNegotiation(connection, False);
    IceCloseConnection(connection);
    for (auto it = clients.begin(); it != clients.end(); ++it)
        if (*it == client) {
            clients.erase(it);
            break;
        }
    for (auto it = connections.begin(); it != connections.end(); ++it)
        if (*it == connection) {
            connections.erase(it);
            break;
        }
    say("gone");
}

void setProperties(SmsConn, SmPointer, int count, SmProp** properties)
{
    // Properties are not kept: each one and then the array are freed.
    for (int i = 0; i < count; ++i) SmFreeProperty(properties[i]);
    std::free(properties);
}

void deleteProperties(SmsConn, SmPointer, int count, char** names)
{
    for (int i = 0; i < count; ++i) std::free(names[i]);
    std::free(names);
}

// Answers with no properties.
void getProperties(SmsConn client, SmPointer) { SmsReturnProperties(client, 0, nullptr); }

// Accepts every new client and sets a handler for each message this manager takes.
Status newClient(SmsConn, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**)
{
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    callbacks->register_client.callback = registerClient;
    callbacks->interact_request.callback = interactRequest;
    callbacks->interact_done.callback = interactDone;
    callbacks->save_yourself_request.callback = saveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = saveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = saveYourselfDone;
    callbacks->close_connection.callback = closeConnection;
    callbacks->set_properties.callback = setProperties;
    callbacks->delete_properties.callback = deleteProperties;
    callbacks->get_properties.callback = getProperties;
    return 1;
}

} // namespace

int main()
{
    char error[256] = "";
    // acceptAnyHost lets any host connect, both here and on each listener below.
    if (!SmsInitialize("lumera-tests", "1.0", newClient, nullptr, acceptAnyHost, sizeof error, error)) {
        std::fprintf(stderr, "SmsInitialize: %s\n", error);
        return 1;
    }
    int listenCount = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&listenCount, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "IceListenForConnections: %s\n", error);
        return 1;
    }
    for (int i = 0; i < listenCount; ++i) IceSetHostBasedAuthProc(listeners[i], acceptAnyHost);
    char* ids = IceComposeNetworkIdList(listenCount, listeners);
    std::printf("SESSION_MANAGER=%s\n", ids);
    std::fflush(stdout);
    std::free(ids);
    // A captureless lambda converts to the plain function pointer signal needs; the handler only
    // sets the flag.
    std::signal(SIGUSR1, [](int) { logoutAsked = 1; });

    const std::time_t deadline = std::time(nullptr) + 60;
    bool loggedOut = false;
    while (std::time(nullptr) < deadline && !(anyoneRegistered && clients.empty())) {
        // Save requests go out once: shutdown true, no interaction, not fast, saving both local
        // and global state.
        if (logoutAsked && !loggedOut) {
            loggedOut = true;
            say("logging out");
            for (SmsConn client : clients) SmsSaveYourself(client, SmSaveBoth, True, SmInteractStyleNone, False);
        }
        std::vector<pollfd> watched;
        // Listeners come first, so an index below listenCount is a listener and the rest map to
        // connections by i - listenCount; the list is rebuilt each round because connections
        // change.
        for (int i = 0; i < listenCount; ++i) watched.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        for (IceConn connection : connections) watched.push_back({IceConnectionNumber(connection), POLLIN, 0});
        // On timeout or error the loop goes back to check the deadline and the logout flag.
        if (::poll(watched.data(), watched.size(), 100) <= 0) continue;
        for (std::size_t i = 0; i < watched.size(); ++i) {
            if (!(watched[i].revents & (POLLIN | POLLHUP))) continue;
            if (i < static_cast<std::size_t>(listenCount)) {
                IceAcceptStatus accepted;
                IceConn connection = IceAcceptConnection(listeners[i], &accepted);
                if (connection == nullptr) continue;
                IceConnectStatus status;
                // A new connection is driven until its setup is accepted or refused, and only
                // accepted connections are watched.
                while ((status = IceConnectionStatus(connection)) == IceConnectPending)
                    if (IceProcessMessages(connection, nullptr, nullptr) == IceProcessMessagesIOError) break;
                if (status == IceConnectAccepted) connections.push_back(connection);
                else IceCloseConnection(connection);
            } else {
                IceConn connection = connections[i - static_cast<std::size_t>(listenCount)];
                if (IceProcessMessages(connection, nullptr, nullptr) == IceProcessMessagesIOError) {
                    IceCloseConnection(connection);
                    std::erase(connections, connection);
                    say("lost");
                }
                break; // the list may have changed
            }
        }
    }
    IceFreeListenObjs(listenCount, listeners);
    // Exit status is 0 only when a client registered and every client left before the deadline.
    return anyoneRegistered && clients.empty() ? 0 : 1;
}
