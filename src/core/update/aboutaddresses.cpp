/*
 * Reads the addresses through one INI store and trims them, so an update address of blanks alone
 * comes out empty.
 */
#include "core/update/aboutaddresses.h"

#include "core/config/configschema.h"
#include "core/config/inistore.h"

AboutAddresses readAboutAddresses(const QString &configFile)
{
    TIniStore store(configFile);
    return {
        schema::read(store, schema::UpdateURL).trimmed(),
        schema::read(store, schema::AppURL).trimmed(),
        schema::read(store, schema::FeedbackMail).trimmed(),
    };
}
