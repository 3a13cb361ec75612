#!/usr/bin/env python3
"""A stand-in web service on loopback for the publishing tests. It checks each request's OAuth 1.0a signature with
its own code, reads the multipart body and answers in JSON what it found. It prints its port and stops by itself."""
import base64
import email.parser
import hashlib
import hmac
import http.server
import json
import re
import sys
import threading
import time
import urllib.parse

CONSUMER_SECRET, TOKEN_SECRET = sys.argv[1], sys.argv[2]


def quote(text):
    return urllib.parse.quote(text, safe="~")


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def answer(self, status, reply=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)

    def do_GET(self):
        if self.path == "/redirect":
            self.answer(302, headers=[("Location", "http://127.0.0.1:1/sign-in/?code=c1")])
        elif self.path == "/slow":
            time.sleep(5)
            self.answer(200, b"late")
        else:
            self.answer(404)

    def do_POST(self):
        pairs = dict(re.findall(r'(\w+)="([^"]*)"', self.headers.get("Authorization", "")))
        signature = urllib.parse.unquote(pairs.pop("oauth_signature", ""))
        signed = "&".join(f"{k}={v}" for k, v in sorted(pairs.items()))
        url = f"http://{self.headers['Host']}{self.path}"
        base = f"POST&{quote(url)}&{quote(signed)}"
        key = f"{CONSUMER_SECRET}&{TOKEN_SECRET}".encode()
        expected = base64.b64encode(hmac.new(key, base.encode(), hashlib.sha1).digest()).decode()

        body = self.rfile.read(int(self.headers["Content-Length"]))
        message = email.parser.BytesParser().parsebytes(
            b"Content-Type: " + self.headers["Content-Type"].encode() + b"\r\n\r\n" + body)
        parts = {}
        for part in message.get_payload():
            name = part.get_param("name", header="content-disposition")
            parts[name] = {"filename": part.get_param("filename", header="content-disposition") or "",
                           "headers": len(part.keys()),
                           "md5": hashlib.md5(part.get_payload(decode=True)).hexdigest()}
        reply = json.dumps({"signature_ok": signature == expected, "parts": parts}).encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
threading.Timer(60, server.shutdown).start()
server.serve_forever()
