/// The certificate hook of a web request. Despite its name it bypasses nothing: a server is
/// accepted only when the standard validation of its chain, which `HttpClient` always does, is.
#pragma once

struct ByPassCertificate {
  bool ValidateCertificate(bool isChainTrusted) const { return isChainTrusted; }
};
