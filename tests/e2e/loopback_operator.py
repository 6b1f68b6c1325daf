# SPDX-License-Identifier: GPL-3.0-or-later
"""The operator on 127.0.0.1 for the real window's runs: a calendar whose next close is the
coming Saturday, an empty draw list, and what the script says for every other path. Nothing
leaves the machine."""
import datetime
import http.server
import json
import os
import threading

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "operator")


def read(name):
    """A committed answer of the operator's."""
    return open(os.path.join(DATA, name), "rb").read()


class LoopbackOperator:
    """Serves draw_number's calendar and the draw list itself; any other path is asked of
    answer(path), which returns the body, or None for a 404. Each path asked is counted."""

    def __init__(self, draw_number, answer):
        today = datetime.date.today()
        saturday = today + datetime.timedelta(days=(5 - today.weekday()) % 7 or 7)
        calendar = json.dumps({"resultDates": [{
            "drawNumber": draw_number, "drawState": "Open",
            "closeDate": saturday.isoformat() + "T15:59:00+01:00"}]}).encode()
        draw_list = json.dumps({"draws": []}).encode()
        self.lock = threading.Lock()
        self._asked = []
        owner = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                with owner.lock:
                    owner._asked.append(self.path)
                    if self.path.startswith("/draw/1/results/datepicker/"):
                        body = calendar
                    elif self.path == "/draw/1/stryktipset/draws":
                        body = draw_list
                    else:
                        body = answer(self.path)
                self.send_response(200 if body is not None else 404)
                body = body if body is not None else b"{}"
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        threading.Thread(target=self._server.serve_forever, daemon=True).start()

    @property
    def url(self):
        """For TRIVANE_API_URL."""
        return "http://127.0.0.1:%d" % self._server.server_address[1]

    def asked(self, path):
        """How many times path has been asked for so far."""
        with self.lock:
            return self._asked.count(path)
