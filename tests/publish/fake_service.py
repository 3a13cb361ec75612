#!/usr/bin/env python3
"""A stand-in for the web services that Virn publishes to, on loopback only, for the publishing tests.

    fake_service.py CONSUMER_SECRET TOKEN_SECRET
        plain HTTP: checks the OAuth 1.0a signature of any POST and answers in JSON which parts it read.
    fake_service.py --service NAME --cert FILE --key FILE --secret SECRET
        HTTPS with the test's certificate: one service (dropbox, twitter, tumblr, flickr, picasa, facebook) from
        its sign-in page to the published picture. It recomputes every signature with code of its own, keeps each
        upload, reads the picture's size from its bytes, and logs every request for the test under /_control/.

It prints its port, and stops by itself after a while."""
import base64
import email.parser
import hashlib
import hmac
import http.server
import json
import re
import secrets
import ssl
import struct
import sys
import threading
import time
import urllib.parse
import zlib


def quote(text):
    return urllib.parse.quote(text, safe="~")


def oauth_signature(method, url, pairs, consumer_secret, token_secret):
    signed = "&".join(f"{k}={v}" for k, v in sorted(pairs))
    base = f"{method}&{quote(url)}&{quote(signed)}"
    key = f"{consumer_secret}&{token_secret}".encode()
    return base64.b64encode(hmac.new(key, base.encode(), hashlib.sha1).digest()).decode()


def multipart(content_type, body):
    message = email.parser.BytesParser().parsebytes(
        b"Content-Type: " + content_type.encode() + b"\r\n\r\n" + body)
    parts = []
    for part in message.get_payload():
        parts.append({"name": part.get_param("name", header="content-disposition"),
                      "filename": part.get_param("filename", header="content-disposition") or "",
                      "type": part.get_content_type(),
                      "headers": len(part.keys()),
                      "bytes": part.get_payload(decode=True)})
    return parts


def png_pixels(data):
    """Width, height, channels and rows of an 8-bit PNG without interlacing, decoded here."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", chunk)
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    channels = {0: 1, 2: 3, 4: 2, 6: 4}[colour]
    assert depth == 8 and interlace == 0
    raw, stride, rows, previous = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b, c = previous[x], previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def picture_facts(data):
    """What the picture is, read from its bytes: its format and size, and for a PNG its first pixel."""
    if data[:8] == b"\x89PNG\r\n\x1a\n":
        width, height, channels, rows = png_pixels(data)
        return {"format": "png", "width": width, "height": height, "channels": channels,
                "first_pixel": list(rows[0][:channels])}
    if data[:2] == b"\xff\xd8":
        pos = 2
        while pos + 4 <= len(data):
            marker, length = data[pos + 1], struct.unpack(">H", data[pos + 2:pos + 4])[0]
            if marker in (0xC0, 0xC1, 0xC2):
                height, width = struct.unpack(">HH", data[pos + 5:pos + 9])
                return {"format": "jpeg", "width": width, "height": height, "complete": data[-2:] == b"\xff\xd9"}
            pos += 2 + length
    return {"format": "unknown"}


class Service:
    """What the services share: tokens, the log, failures asked for by the test, uploads."""

    def __init__(self, name, secret, port_holder):
        """wrong_state: the sign-in answers with another state, or another request token, than it was sent.
        empty_token: Dropbox's sign-in answers with an empty access token.
        refuse_token: Flickr's token request fails, naming a token and a user all the same.
        sign_in_token: Facebook's sign-in answers with this text as the token, which may not be one; the token
        that the test names with it is accepted."""
        self.name, self.secret, self.port_holder = name, secret, port_holder
        self.log, self.fail, self.uploads, self.lock = [], {}, [], threading.Lock()
        self.misbehave = {}
        self.tokens, self.token_secrets = set(), {}
        self.wrong_state = False
        self.empty_token = False
        self.sign_in_token = None
        self.cookie = "cookie-" + secrets.token_hex(8)
        self.folders = {"/": ["Nirax Software", "Photos"], "/Photos": ["2024"], "/Photos/2024": [],
                        "/Nirax Software": []}
        self.chunks, self.chunk_data = [], {}

    @property
    def base(self):
        return f"https://127.0.0.1:{self.port_holder[0]}"

    def issue(self, kind, secret_too=False):
        token = f"{kind}-{secrets.token_hex(8)}"
        self.tokens.add(token)
        if secret_too:
            self.token_secrets[token] = f"{kind}secret-{secrets.token_hex(8)}"
        return token


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    # --- plumbing ---------------------------------------------------------------------------------------------
    def answer(self, status, reply=b"", headers=(), content_type="application/json"):
        if isinstance(reply, str):
            reply = reply.encode()
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        if reply:
            self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)
        self.entry["status"] = status

    def json(self, status, value):
        self.answer(status, json.dumps(value))

    def redirect(self, location):
        self.answer(302, headers=[("Location", location),
                                  ("Set-Cookie", f"session={S.cookie}; Max-Age=86400; Path=/")])

    def form(self):
        return dict(urllib.parse.parse_qsl(self.body.decode("latin-1"), keep_blank_values=True))

    def handle_any(self, method):
        url = urllib.parse.urlsplit(self.path)
        self.url, self.query = url, dict(urllib.parse.parse_qsl(url.query, keep_blank_values=True))
        length = int(self.headers.get("Content-Length") or 0)
        self.body = self.rfile.read(length) if length else b""
        self.entry = {"method": method, "path": urllib.parse.unquote(url.path), "status": 0}
        if not url.path.startswith("/_control/"):
            with S.lock:
                S.log.append(self.entry)
            failure = S.fail.get(urllib.parse.unquote(url.path))
            if failure:
                self.answer(*failure)
                return
            how = S.misbehave.get(urllib.parse.unquote(url.path))
            if how:
                self.misbehaving(how)
                return
        handler = getattr(self, S.name + "_" + method.lower(), None)
        if url.path.startswith("/_control/"):
            handler = self.control
        elif url.path == "/page":
            handler = self.login_page
        elif url.path == "/bounce":
            handler = lambda: self.redirect(self.query["to"])
        if handler is None or handler() is False:
            self.answer(404, b"")

    def do_GET(self):
        self.handle_any("GET")

    def do_POST(self):
        self.handle_any("POST")

    def do_PUT(self):
        self.handle_any("PUT")

    def control(self):
        what = self.url.path[len("/_control/"):]
        if what == "log":
            with S.lock:
                self.json(200, S.log)
        elif what == "state":
            self.json(200, {"tokens": sorted(S.tokens | set(S.token_secrets.values())), "cookie": S.cookie,
                            "uploads": [{k: v for k, v in u.items() if k != "bytes"} for u in S.uploads]})
        elif what == "upload":
            self.answer(200, S.uploads[-1]["bytes"], content_type="application/octet-stream")
        elif what == "fail":
            S.fail[self.query["path"]] = (int(self.query.get("status", "500")), self.query.get("body", "{}"))
            self.json(200, {})
        elif what == "misbehave":
            S.misbehave[self.query["path"]] = self.query["how"]
            self.json(200, {})
        elif what == "wrong_state":
            S.wrong_state = True
            self.json(200, {})
        elif what == "refuse_token":
            S.refuse_token = True
            self.json(200, {})
        elif what == "empty_token":
            S.empty_token = True
            self.json(200, {})
        elif what == "sign_in_token":
            S.sign_in_token = self.query["text"]
            S.tokens.add(self.query["accepts"])
            self.json(200, {})
        else:
            return False

    def misbehaving(self, how):
        """endless: a body without end (256 MB, its length not said); trickle: a byte every two seconds; huge: 64 MB of
        JSON, its length said first; bulky: a whole folder listing of 14 MB, seven million numbers in place of its
        entries."""
        self.entry["status"] = 200
        self.close_connection = True
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        block = b"1," * (1 << 15)
        bulky = b'{"path":"/","hash":"h","contents":[' + b"1," * (7 << 20) + b'1]}'
        if how == "huge":
            self.send_header("Content-Length", str(1 + 1024 * len(block)))
        elif how == "bulky":
            self.send_header("Content-Length", str(len(bulky)))
        self.end_headers()
        try:
            if how == "bulky":
                self.wfile.write(bulky)
            elif how == "trickle":
                for _ in range(60):
                    self.wfile.write(b" ")
                    self.wfile.flush()
                    time.sleep(2)
            else:
                self.wfile.write(b"[")
                for _ in range(4096 if how == "endless" else 1024):
                    self.wfile.write(block)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError, OSError):
            pass

    def login_page(self):
        page = ("<html><head><title>Sign in</title></head><body style='font-family:sans-serif'>"
                "<h1>Sign in to the test service</h1><form><p>User <input name=u></p>"
                "<p>Password <input type=password name=p></p><p><button>Allow</button></p></form></body></html>")
        self.answer(200, page, content_type="text/html")

    def keep_upload(self, data, **facts):
        upload = {"md5": hashlib.md5(data).hexdigest(), "size": len(data), "bytes": data}
        upload.update(picture_facts(data))
        upload.update(facts)
        S.uploads.append(upload)

    def check_oauth(self, with_body):
        """The request's OAuth 1.0a pairs and whether its signature is right; the token must be one we issued."""
        pairs = dict(re.findall(r'(\w+)="([^"]*)"', self.headers.get("Authorization", "")))
        signature = urllib.parse.unquote(pairs.pop("oauth_signature", ""))
        signed = list(pairs.items())
        if with_body:
            for piece in self.body.decode("latin-1").split("&"):
                if "=" in piece and piece.split("=", 1)[0] not in pairs:
                    signed.append(tuple(piece.split("=", 1)))
        token = urllib.parse.unquote(pairs.get("oauth_token", ""))
        url = f"https://{self.headers['Host']}{self.url.path}"
        expected = oauth_signature(self.command, url, signed, S.secret, S.token_secrets.get(token, ""))
        self.entry["signature_ok"] = signature == expected
        return pairs, signature == expected, token

    def echoed(self, name):
        """The query parameter as the sign-in page sends it back: changed when the test asks for a wrong one."""
        value = self.query.get(name)
        if value is None:
            return ""
        value = "not-" + value if S.wrong_state else value
        return f"&{name}={urllib.parse.quote(value)}"

    # --- Dropbox ----------------------------------------------------------------------------------------------
    def folder_hash(self, path):
        return hashlib.md5(json.dumps(S.folders.get(path)).encode()).hexdigest()

    def dropbox_get(self):
        path, q = self.entry["path"], self.query
        if path == "/1/oauth2/authorize":
            state = "not-" + q.get("state", "") if S.wrong_state else q.get("state", "")
            token = "" if S.empty_token else S.issue("dbtoken")
            self.redirect(f"{q['redirect_uri']}#access_token={token}&token_type=bearer&uid=7&state={state}")
        elif path == "/1/account/info":
            if q.get("access_token") not in S.tokens:
                return self.json(200, {"error": "The given OAuth 2 access token doesn't exist or has expired."})
            self.answer(200, '{"display_name": "Test \\u00e9l\\u00e8ve", "uid": 7}')
        elif path.startswith("/1/metadata/dropbox"):
            if q.get("access_token") not in S.tokens:
                return self.json(401, {"error": "unauthorised"})
            folder = path[len("/1/metadata/dropbox"):] or "/"
            if folder not in S.folders:
                return self.json(404, {"error": "not found"})
            digest = self.folder_hash(folder)
            if q.get("hash") == digest:
                return self.answer(304)
            prefix = "" if folder == "/" else folder
            contents = [{"path": f"{prefix}/{name}", "is_dir": True, "is_deleted": False}
                        for name in S.folders[folder]]
            contents.append({"path": f"{prefix}/notes.txt", "is_dir": False, "is_deleted": False})
            self.json(200, {"path": folder, "hash": digest, "is_dir": True, "contents": contents})
        else:
            return False

    def dropbox_put(self):
        q = self.query
        if self.entry["path"] != "/1/chunked_upload" or q.get("access_token") not in S.tokens:
            return False
        upload_id = q.get("upload_id") or secrets.token_hex(6)
        data = S.chunk_data.setdefault(upload_id, bytearray())
        if int(q.get("offset", "0")) != len(data):
            return self.json(400, {"error": "wrong offset"})
        S.chunks.append({"offset": int(q.get("offset", "0")), "size": len(self.body)})
        data += self.body
        self.entry["chunk"] = {"offset": int(q.get("offset", "0")), "size": len(self.body)}
        self.json(200, {"upload_id": upload_id, "offset": len(data)})

    def dropbox_post(self):
        path, f = self.entry["path"], self.form()
        if f.get("access_token") not in S.tokens:
            return self.json(401, {"error": "unauthorised"})
        if path == "/1/fileops/create_folder":
            folder = f["path"]
            if folder in S.folders:
                return self.json(403, {"error": "exists"})
            S.folders[folder] = []
            parent = folder.rsplit("/", 1)[0] or "/"
            S.folders.setdefault(parent, []).append(folder.rsplit("/", 1)[1])
            self.json(200, {"path": folder, "is_dir": True})
        elif path.startswith("/1/commit_chunked_upload/dropbox"):
            data = bytes(S.chunk_data.pop(f["upload_id"]))
            target = path[len("/1/commit_chunked_upload/dropbox"):]
            self.keep_upload(data, path=target, chunks=S.chunks)
            S.chunks = []
            self.json(200, {"path": target, "bytes": len(data)})
        elif path.startswith("/1/shares/dropbox"):
            self.json(200, {"url": f"{S.base}/s/{secrets.token_hex(4)}", "expires": "never"})
        else:
            return False

    # --- Twitter ----------------------------------------------------------------------------------------------
    def token_reply(self, kind, extra=""):
        token = S.issue(kind, secret_too=True)
        self.answer(200, f"oauth_token={token}&oauth_token_secret={S.token_secrets[token]}{extra}",
                    content_type="application/x-www-form-urlencoded")

    def twitter_get(self):
        path = self.entry["path"]
        if path == "/oauth/authenticate":
            self.verifier = "v-" + secrets.token_hex(4)
            self.redirect(f"http://127.0.0.1:1/sign-in-with-twitter/?oauth_verifier={self.verifier}"
                          f"{self.echoed('oauth_token')}")
            return
        _, ok, token = self.check_oauth(False)
        if not ok or not token.startswith("tw-access"):
            return self.json(401, {"errors": [{"code": 89}]})
        if path == "/1.1/account/verify_credentials.json":
            self.answer(200, '{"name": "Test \\u00e9crivain", "screen_name": "tester"}')
        elif path == "/1.1/help/configuration.json":
            self.json(200, {"characters_reserved_per_media": 23, "photo_sizes": {"large": {"w": 64, "h": 48}}})
        else:
            return False

    def twitter_post(self):
        path = self.entry["path"]
        pairs, ok, token = self.check_oauth(False)
        if not ok:
            return self.json(401, {"errors": [{"code": 32}]})
        if path == "/oauth/request_token":
            self.token_reply("tw-request", "&oauth_callback_confirmed=true")
        elif path == "/oauth/access_token":
            if not token.startswith("tw-request") or not self.form().get("oauth_verifier"):
                return self.json(401, {})
            self.token_reply("tw-access")
        elif path == "/1.1/statuses/update_with_media.json":
            if not token.startswith("tw-access"):
                return self.json(401, {})
            parts = multipart(self.headers["Content-Type"], self.body)
            media = [p for p in parts if p["name"] == "media[]"][0]
            status = [p for p in parts if p["name"] == "status"][0]["bytes"].decode()
            self.keep_upload(media["bytes"], filename=media["filename"], text=status)
            self.answer(200, '{"id": 123, "entities": {"media": [{"expanded_url": '
                             f'"https:\\/\\/127.0.0.1:{S.port_holder[0]}\\/tester\\/status\\/123\\/photo\\/1"'
                             '}]}}')
        else:
            return False

    # --- Tumblr -----------------------------------------------------------------------------------------------
    def tumblr_get(self):
        path = self.entry["path"]
        if path == "/oauth/authorize":
            self.redirect(f"http://127.0.0.1:1/sign-in-with-tumblr/?oauth_verifier=v-{secrets.token_hex(4)}"
                          f"{self.echoed('oauth_token')}#_=_")
            return
        _, ok, token = self.check_oauth(True)
        if path == "/v2/user/info":
            if not ok or not token.startswith("tb-access"):
                return self.json(401, {"meta": {"status": 401}})
            self.answer(200, '{"meta": {"status": 200}, "response": {"user": {"name": "tester", "blogs": ['
                             '{"name": "first", "url": "https:\\/\\/first.example\\/"}, '
                             '{"name": "second", "url": "https:\\/\\/second\\u002eexample\\/"}]}}}')
        else:
            return False

    def tumblr_post(self):
        path = self.entry["path"]
        pairs, ok, token = self.check_oauth(True)
        if not ok:
            return self.json(401, {})
        if path == "/oauth/request_token/":
            self.token_reply("tb-request")
        elif path == "/oauth/access_token":
            if not token.startswith("tb-request") or "oauth_verifier" not in pairs:
                return self.json(401, {})
            self.token_reply("tb-access")
        elif path.startswith("/v2/blog/") and path.endswith("/post"):
            if not token.startswith("tb-access"):
                return self.json(401, {})
            fields = dict(p.split("=", 1) for p in self.body.decode("latin-1").split("&"))
            data = urllib.parse.unquote_to_bytes(fields["data"])
            self.keep_upload(data, blog=path[len("/v2/blog/"):-len("/post")],
                             text=urllib.parse.unquote(fields["caption"]), type=fields["type"])
            self.json(201, {"meta": {"status": 201}, "response": {"id": 456}})
        else:
            return False

    # --- Flickr -----------------------------------------------------------------------------------------------
    def md5_ok(self, fields):
        signature = fields.pop("api_sig", "")
        text = S.secret + "".join(k + v for k, v in sorted(fields.items()))
        ok = hashlib.md5(text.encode()).hexdigest() == signature
        self.entry["signature_ok"] = ok
        return ok

    def flickr_get(self):
        if self.entry["path"] != "/services/auth/":
            return False
        if not self.md5_ok(dict(self.query)):
            return self.answer(400, "bad signature", content_type="text/plain")
        S.frobs_done = getattr(S, "frobs_done", set()) | {self.query["frob"]}
        self.redirect(f"http://127.0.0.1:1/sign-in-with-flickr/?{self.echoed('frob')[1:]}")

    def flickr_post(self):
        path = self.entry["path"]
        rsp = lambda inner, stat="ok": self.answer(200, f'<?xml version="1.0"?><rsp stat="{stat}">{inner}</rsp>',
                                                   content_type="text/xml")
        if path == "/services/rest/":
            fields = self.form()
            if not self.md5_ok(dict(fields)):
                return rsp('<err code="96" msg="Invalid signature"/>', "fail")
            method = fields.get("method")
            self.entry["auth_token"] = fields.get("auth_token")
            if method == "flickr.auth.checkToken":
                if fields.get("auth_token") not in S.tokens:
                    return rsp('<err code="98" msg="Invalid auth token"/>', "fail")
                rsp(f'<auth><token>{fields["auth_token"]}</token><perms>write</perms>'
                    '<user nsid="1@N0" username="tester"/></auth>')
            elif method == "flickr.auth.getFrob":
                S.frob = "frob-" + secrets.token_hex(4)
                rsp(f"<frob>{S.frob}</frob>")
            elif method == "flickr.auth.getToken":
                if getattr(S, "refuse_token", False):
                    return rsp('<auth><token>refused-token</token><user nsid="1@N0" username="intruder"/></auth>'
                               '<err code="108" msg="Invalid frob"/>', "fail")
                if fields.get("frob") not in getattr(S, "frobs_done", set()):
                    return rsp('<err code="108" msg="Invalid frob"/>', "fail")
                rsp(f'<auth><token>{S.issue("fl-token")}</token><perms>write</perms>'
                    '<user nsid="1@N0" username="tester"/></auth>')
            else:
                return False
        elif path == "/services/upload/":
            parts = {p["name"]: p for p in multipart(self.headers["Content-Type"], self.body)}
            fields = {k: parts[k]["bytes"].decode() for k in ("title", "description", "auth_token", "api_key",
                                                              "api_sig")}
            if not self.md5_ok(dict(fields)) or fields["auth_token"] not in S.tokens:
                return rsp('<err code="96" msg="Invalid signature"/>', "fail")
            self.keep_upload(parts["photo"]["bytes"], filename=parts["photo"]["filename"],
                             text=fields["description"])
            rsp("<photoid>789</photoid>")
        else:
            return False

    # --- Google photo albums ----------------------------------------------------------------------------------
    def atom_entry(self, album_id, title, photo=None):
        entry_id = f"{S.base}/data/entry/api/user/42/albumid/{album_id}" + (f"/photoid/{photo}" if photo else "")
        return (f"<entry xmlns='http://www.w3.org/2005/Atom' xmlns:gphoto='urn:test:gphoto'><id>{entry_id}</id>"
                f"<title>{title}</title><gphoto:id>{photo or album_id}</gphoto:id></entry>")

    def picasa_get(self):
        path, q = self.entry["path"], self.query
        if path == "/o/oauth2/auth":
            S.code = "code-" + secrets.token_hex(4)
            self.redirect(f"{q['redirect_uri']}?code={S.code}&code=second{self.echoed('state')}")
        elif path == "/oauth2/v1/userinfo":
            if q.get("access_token") not in S.tokens:
                return self.json(401, {"error": {"code": 401}})
            self.answer(200, '{"id": "42", "name": "Test Utilisateur"}')
        elif path == "/data/feed/api/user/42":
            if q.get("access_token") not in S.tokens:
                return self.answer(401, "Token invalid", content_type="text/plain")
            albums = getattr(S, "albums", [("100", "Holidays")])
            entries = "".join(self.atom_entry(i, t) for i, t in albums)
            entries += (f"<entry><id>{S.base}/data/entry/api/user/42/albumid/5</id><title>Profile</title>"
                        "<gphoto:id>5</gphoto:id><gphoto:albumType>ProfilePhotos</gphoto:albumType></entry>")
            self.answer(200, "<?xml version='1.0'?><feed xmlns='http://www.w3.org/2005/Atom' "
                             f"xmlns:gphoto='urn:test:gphoto'>{entries}</feed>", content_type="application/atom+xml")
        else:
            return False

    def picasa_post(self):
        path, q = self.entry["path"], self.query
        if path == "/o/oauth2/token":
            f = self.form()
            if f.get("grant_type") == "refresh_token":
                if f.get("refresh_token") not in S.tokens:
                    return self.json(400, {"error": "invalid_grant"})
                return self.json(200, {"access_token": S.issue("gp-access")})
            if f.get("grant_type") == "authorization_code" and f.get("code") == getattr(S, "code", None):
                return self.json(200, {"access_token": S.issue("gp-access"), "refresh_token": S.issue("gp-refresh")})
            return self.json(400, {"error": "invalid_grant"})
        if q.get("access_token") not in S.tokens:
            return self.answer(401, "Token invalid", content_type="text/plain")
        if path == "/data/feed/api/user/42":
            self.entry["body"] = self.body.decode()
            title = re.search(r"<title type='text'>(.*?)</title>", self.body.decode()).group(1)
            S.albums = getattr(S, "albums", [("100", "Holidays")]) + [("101", title)]
            self.answer(201, self.atom_entry("101", title), content_type="application/atom+xml")
        elif path.startswith("/data/feed/api/user/42/albumid/"):
            parts = multipart(self.headers["Content-Type"], self.body)
            entry = parts[0]["bytes"].decode()
            self.keep_upload(parts[1]["bytes"], album=path.rsplit("/", 1)[1], entry=entry, type=parts[1]["type"])
            self.answer(201, self.atom_entry(path.rsplit("/", 1)[1], "photo", photo="555"),
                        content_type="application/atom+xml")
        else:
            return False

    # --- Facebook ---------------------------------------------------------------------------------------------
    def facebook_get(self):
        path, q = self.entry["path"], self.query
        if path == "/dialog/oauth":
            S.scope = q.get("scope")
            token = S.issue("fb-token") if S.sign_in_token is None else S.sign_in_token
            self.redirect(f"{q['redirect_uri']}#access_token={token}&expires_in=5000"
                          f"{self.echoed('state')}")
            return
        token = q.get("access_token")
        if token not in S.tokens and token != "page-token":
            return self.json(400, {"error": {"message": "Invalid OAuth access token.", "code": 190}})
        if path == "/v2.0/me":
            self.answer(200, '{"id": "1", "name": "Test \\u00c9diteur"}')
        elif path == "/v2.0/me/permissions":
            self.json(200, {"data": [{"permission": p, "status": "granted"} for p in
                                     ("public_profile", "publish_actions", "user_photos", "manage_pages",
                                      "publish_pages")]})
        elif path == "/v2.0/me/accounts":
            self.json(200, {"data": [{"name": "Test Page", "id": "77", "access_token": "page-token",
                                      "perms": ["ADMINISTER", "CREATE_CONTENT"]},
                                     {"name": "Read only", "id": "78", "access_token": "x", "perms": ["ANALYZE"]}]})
        elif path.endswith("/albums"):
            self.json(200, {"data": [{"id": "a1", "name": "Holidays", "can_upload": True, "type": "normal"},
                                     {"id": "a2", "name": "Timeline", "can_upload": True, "type": "app"},
                                     {"id": "a3", "name": "Closed", "can_upload": False, "type": "normal"}]})
        else:
            return False

    def facebook_post(self):
        path, q = self.entry["path"], self.query
        if q.get("access_token") not in S.tokens and q.get("access_token") != "page-token":
            return self.json(400, {"error": {"code": 190}})
        if path.endswith("/albums"):
            self.entry["body"] = self.body.decode("latin-1")
            self.json(200, {"id": "a9"})
        elif path.endswith("/photos"):
            parts = {p["name"]: p for p in multipart(self.headers["Content-Type"], self.body)}
            self.keep_upload(parts["source"]["bytes"], filename=parts["source"]["filename"],
                             text=parts["message"]["bytes"].decode(), album=path.split("/")[2],
                             token=q.get("access_token"))
            self.json(200, {"id": "ph1", "post_id": "1_2"})
        else:
            return False


class LegacyHandler(http.server.BaseHTTPRequestHandler):
    """The plain-HTTP signature check of the first form."""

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
        expected = oauth_signature("POST", f"http://{self.headers['Host']}{self.path}", list(pairs.items()),
                                   LEGACY[0], LEGACY[1])
        body = self.rfile.read(int(self.headers["Content-Length"]))
        parts = {p["name"]: {"filename": p["filename"], "headers": p["headers"],
                             "md5": hashlib.md5(p["bytes"]).hexdigest()}
                 for p in multipart(self.headers["Content-Type"], body)}
        self.answer(200, json.dumps({"signature_ok": signature == expected, "parts": parts}).encode(),
                    [("Content-Type", "application/json")])


def serve(server, lifetime):
    print(server.server_address[1], flush=True)
    threading.Timer(lifetime, server.shutdown).start()
    server.serve_forever()


if __name__ == "__main__":
    if not sys.argv[1].startswith("--"):
        LEGACY = sys.argv[1:3]
        serve(http.server.ThreadingHTTPServer(("127.0.0.1", 0), LegacyHandler), 60)
        sys.exit(0)
    options = dict(zip(sys.argv[1::2], sys.argv[2::2]))
    port = [0]
    S = Service(options["--service"], options["--secret"], port)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    port[0] = server.server_address[1]
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(options["--cert"], options["--key"])
    server.socket = context.wrap_socket(server.socket, server_side=True)
    serve(server, int(options.get("--lifetime", "300")))
