// The window's commands: generate and send, consult, certificate tools, hidden commands.
#include "app/uEsocialGerador.h"

// "Carregar Arquivo": the payroll side's import (the period road, or the INI folder).
void TFrmEsocialGerador::btnCarregarArquivosClick() { Folha->btnCarregarArquivosClick(); }

void TFrmEsocialGerador::btnGeradoCarregadorEnvioClick() {}
void TFrmEsocialGerador::btnConsultarClick() {}
void TFrmEsocialGerador::btnGerarClick() {}
void TFrmEsocialGerador::btnEnviarClick() {}
void TFrmEsocialGerador::btnCarregarXMLClick() {}
void TFrmEsocialGerador::btnCarregarINIClick() {}
void TFrmEsocialGerador::btnGerarEnviarClick() {}
void TFrmEsocialGerador::btnConsIdeEveEmpClick() {}
void TFrmEsocialGerador::btnConsIdeEveTabClick() {}
void TFrmEsocialGerador::btnConsIdeEveTrabClick() {}
void TFrmEsocialGerador::btnDownloadEventosClick() {}
void TFrmEsocialGerador::Button1Click() {}
void TFrmEsocialGerador::CBtodosClick() {}
void TFrmEsocialGerador::sbtnCaminhoCertClick() {}
void TFrmEsocialGerador::sbtnListaCertClick() {}
void TFrmEsocialGerador::sbtnGetCertClick() {}
void TFrmEsocialGerador::btnValidadeDataClick() {}
void TFrmEsocialGerador::btnNumSerieClick() {}
void TFrmEsocialGerador::btnSubjectNameClick() {}
void TFrmEsocialGerador::btnCNPJClick() {}
void TFrmEsocialGerador::btnIssuerNameClick() {}
void TFrmEsocialGerador::btnSHA_RSAClick() {}
void TFrmEsocialGerador::btnHTTPSClick() {}
void TFrmEsocialGerador::btnX509Click() {}
