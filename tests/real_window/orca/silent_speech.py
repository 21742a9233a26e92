"""A speech server for the screen reader that says nothing aloud. The test
reads what the screen reader would speak from its debug output, which it
writes before it hands the text to a server; a machine without sound (a
test's) makes the real server, speech-dispatcher, wait for its audio for
good. Named in prefs/user-settings.conf as the speech server factory."""
from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer._active()]

    @staticmethod
    def getSpeechServer(info=None):
        return SpeechServer._active()

    # Debian 13's screen reader asks by these names.
    get_speech_server = getSpeechServer

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._server = None

    @staticmethod
    def _active():
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    def getInfo(self):
        return ["silent", "silent"]

    get_info = getInfo

    def getVoiceFamilies(self):
        return []

    def __getattr__(self, name):
        # Anything else the screen reader asks of a server (speak, stop,
        # rate and pitch, …) is done by doing nothing.
        return lambda *args, **kwargs: None
