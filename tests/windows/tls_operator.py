#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The operator over TLS on 127.0.0.1 for the Windows tests under Wine, whose Schannel cannot
serve TLS: the committed test certificate, draw 4973's result, 404 for anything else. Prints
its address on one line, then serves until killed.
    tls_operator.py CERTIFICATE KEY RESULT_JSON"""
import http.server
import ssl
import sys

certificate, key, result = sys.argv[1:4]
routes = {"/draw/1/stryktipset/draws/4973/result": open(result, "rb").read()}


class Operator(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        body = routes.get(self.path)
        self.send_response(200 if body is not None else 404)
        body = body if body is not None else b"{}"
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Operator)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(certificate, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
print("https://127.0.0.1:%d" % server.server_address[1], flush=True)
server.serve_forever()
