/*
 * Turns the exception being handled into the text the player sees, giving it a closing period
 * where runGuarded shows it.
 */
#include "platform/files/error_display.h"

#include <exception>
#include <new>

namespace lumera {

std::string withFinalPeriod(std::string message)
{
    // The byte is compared unsigned, so Cyrillic bytes from 0x80 up count as above '.' and get a
    // period. An empty message stays empty.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message.push_back('.');
    return message;
}

std::string messageOfCurrentException()
{
    try {
        // Rethrows the exception in flight so the catch clauses below can sort it by type. Called
        // with no exception in flight, this ends the program through std::terminate.
        throw;
    } catch (const GameError& error) {
        return error.message();
    } catch (const std::bad_alloc&) {
        return "Out of memory";
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unexpected error";
    }
}

} // namespace lumera
