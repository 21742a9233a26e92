# Loaded by the screen reader's Python at its start (PYTHONPATH names this
# folder): its debug file is written a line at a time, so the test reads each
# spoken line as soon as it is spoken.
import builtins

_builtin_open = builtins.open


def _open_debug_file_by_line(file, mode="r", buffering=-1, *args, **kwargs):
    if isinstance(file, str) and file.endswith(".debug") and "w" in mode and buffering == -1:
        buffering = 1
    return _builtin_open(file, mode, buffering, *args, **kwargs)


builtins.open = _open_debug_file_by_line
